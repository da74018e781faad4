/*
 * Appends the fields of a database image to one public byte vector through chained calls, so a
 * test writes the header, then records in order, and hands the bytes to the loader. Numbers go in
 * host byte order; texts go as a length prefix followed by the raw characters.
 */
#pragma once
// Builds small "Zonara.db" images byte by byte for the loader tests.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace zonara::testing {

class DbWriter {
public:
    std::vector<uint8_t> bytes;

    DbWriter& header() { return raw("ZONARADB"); }
    DbWriter& int32(int32_t value) { return pod(value); }
    DbWriter& byte(uint8_t value) {
        bytes.push_back(value);
        return *this;
    }
    DbWriter& real(double value) { return pod(value); }
    DbWriter& raw(const std::string& text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Writes the value seven bits at a time, lowest bits first, and sets the top bit on every byte
    // but the last; 300 becomes 0xAC then 0x02, and 0 becomes a single 0x00.
    DbWriter& length(uint64_t value) {
        do {
            uint8_t low = value & 0x7F;
            value >>= 7;
            byte(value ? low | 0x80 : low);
        } while (value);
        return *this;
    }
    DbWriter& text(const std::string& value) {
        length(value.size());
        return raw(value);
    }

    // A place with the given leading fields; the 22 trailing texts are "t0".."t21".
    DbWriter& place(int32_t id, uint8_t region, const std::string& iso, const std::string& name,
                    const std::string& stateCode, double lat, double lon, double utc, double dst,
                    const std::string& zone) {
        int32(id).byte(region).text("Country of " + name).text(iso).text("State").text(stateCode);
        text(name).real(lat).real(lon);
        text("W").text("A").text("Y").text("O");
        real(utc).real(dst).text(zone);
        for (int i = 0; i < 22; ++i)
            text("t" + std::to_string(i));
        return *this;
    }

    // The flag size is written as given rather than taken from flag, so a test can declare a size
    // that the bytes after it do not match.
    DbWriter& country(const std::string& iso, int32_t flagSize, const std::string& flag = {}) {
        text(iso).text("Name " + iso).text("Capital").text("123").text("CUR").text("Currency");
        text("$").text("Languages").text("Right").int32(flagSize);
        return raw(flag);
    }

private:
    template <typename T> DbWriter& pod(T value) {
        uint8_t buffer[sizeof(T)];
        std::memcpy(buffer, &value, sizeof(T));
        bytes.insert(bytes.end(), buffer, buffer + sizeof(T));
        return *this;
    }
};

} // namespace zonara::testing
