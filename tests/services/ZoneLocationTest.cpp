// The computer's zone and its principal location: the zone name from TZ, the localtime link
// or the name file; the zone table's coordinates; links to other zones.
#include "services/ZoneLocation.h"

#include "support/ScopedEnv.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zonara {
namespace {

namespace fs = std::filesystem;

TEST(ZoneTableCoordinates, DegreesMinutesAndSeconds) {
    struct Row {
        const char* text;
        std::optional<TGeoPosition> position;
    };
    const Row rows[] = {
        {"+5230+01322", TGeoPosition{52.5, 13 + 22 / 60.0}},
        {"-3352+15113", TGeoPosition{-(33 + 52 / 60.0), 151 + 13 / 60.0}},
        {"+4339-07923", TGeoPosition{43 + 39 / 60.0, -(79 + 23 / 60.0)}},
        {"-335213+1511252",
         TGeoPosition{-(33 + 52 / 60.0 + 13 / 3600.0), 151 + 12 / 60.0 + 52 / 3600.0}},
        {"", std::nullopt},
        {"5230+01322", std::nullopt},   // no sign
        {"+5230", std::nullopt},        // no longitude
        {"+523+01322", std::nullopt},   // three latitude digits
        {"+5260+01322", std::nullopt},  // 60 minutes
        {"+9130+01322", std::nullopt},  // beyond the pole
        {"+5230+0132x", std::nullopt},  // not a digit
        {"+5230+181000", std::nullopt}, // six longitude digits
    };
    for (const Row& r : rows) {
        const auto parsed = ParseZoneTableCoordinates(r.text);
        ASSERT_EQ(parsed.has_value(), r.position.has_value()) << r.text;
        if (parsed) {
            EXPECT_NEAR(parsed->latitude, r.position->latitude, 1e-9) << r.text;
            EXPECT_NEAR(parsed->longitude, r.position->longitude, 1e-9) << r.text;
        }
    }
}

// A zone folder with a two-line table, a link line and a link file, and an etc folder whose
// localtime link and name file the tests set.
class ZoneFolders : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_dir / "zoneinfo/Europe");
        fs::create_directories(m_dir / "zoneinfo/America");
        fs::create_directories(m_dir / "etc");
        write("zoneinfo/zone1970.tab", "# comment\tline\n"
                                       "DE,DK\t+5230+01322\tEurope/Berlin\tmost of Germany\n"
                                       "CA,BS\t+4339-07923\tAmerica/Toronto\tEastern\n");
        write("zoneinfo/tzdata.zi", "# version test\nL America/Toronto America/Montreal\n");
        write("zoneinfo/Europe/Berlin", "TZif");
        write("zoneinfo/America/Toronto", "TZif");
        fs::create_symlink("../Europe/Berlin", m_dir / "zoneinfo/America/Old_Berlin");
        m_sources.tz.reset();
        m_sources.localtimePath = (m_dir / "etc/localtime").string();
        m_sources.timezoneFile = (m_dir / "etc/timezone").string();
        m_sources.zoneinfoDir = (m_dir / "zoneinfo").string();
    }
    void write(const char* name, const std::string& text) { std::ofstream(m_dir / name) << text; }

    test::ScratchDir m_dir;
    TZoneSources m_sources;
};

TEST_F(ZoneFolders, TheZoneNameComesFromTzThenTheLinkThenTheNameFile) {
    // Nothing names a zone.
    EXPECT_EQ(ComputerZoneName(m_sources), "");
    write("etc/timezone", "America/Toronto\n");
    EXPECT_EQ(ComputerZoneName(m_sources), "America/Toronto");
    fs::create_symlink(m_dir / "zoneinfo/Europe/Berlin", m_dir / "etc/localtime");
    EXPECT_EQ(ComputerZoneName(m_sources), "Europe/Berlin") << "the link before the name file";

    struct Row {
        const char* tz;
        const char* zone;
    };
    const std::string inFolder = m_sources.zoneinfoDir + "/America/Toronto";
    const Row rows[] = {
        {"Australia/Sydney", "Australia/Sydney"},
        {":Europe/Berlin", "Europe/Berlin"},
        {inFolder.c_str(), "America/Toronto"},
        {"/usr/share/zoneinfo/posix/Asia/Tokyo", "Asia/Tokyo"},
        {"", ""},            // UTC by the C library's rule
        {"/etc/passwd", ""}, // not a zone
        {"../../etc/x", ""}, // no climbing out of the zone folder
    };
    for (const Row& r : rows) {
        m_sources.tz = r.tz;
        EXPECT_EQ(ComputerZoneName(m_sources), r.zone) << r.tz;
    }
}

TEST_F(ZoneFolders, ARelativeLocaltimeLinkNamesItsZone) {
    fs::create_symlink("../usr/share/zoneinfo/America/Montreal", m_dir / "etc/localtime");
    EXPECT_EQ(ComputerZoneName(m_sources), "America/Montreal");
}

TEST_F(ZoneFolders, PrincipalPositionsOfZonesAndLinks) {
    const auto berlin = ZonePrincipalPosition("Europe/Berlin", m_sources);
    ASSERT_TRUE(berlin);
    EXPECT_NEAR(berlin->latitude, 52.5, 1e-9);
    // A link line of tzdata.zi and a link in the folder both lead to the table's zone.
    const auto montreal = ZonePrincipalPosition("America/Montreal", m_sources);
    ASSERT_TRUE(montreal);
    EXPECT_NEAR(montreal->longitude, -(79 + 23 / 60.0), 1e-9);
    const auto oldBerlin = ZonePrincipalPosition("America/Old_Berlin", m_sources);
    ASSERT_TRUE(oldBerlin);
    EXPECT_EQ(*oldBerlin, *berlin);
    for (const char* none : {"UTC", "Etc/UTC", "Asia/Tokyo", "", "../zone1970.tab"})
        EXPECT_FALSE(ZonePrincipalPosition(none, m_sources)) << none;
}

TEST_F(ZoneFolders, ZoneTabServesWhenZone1970IsMissing) {
    fs::remove(m_dir / "zoneinfo/zone1970.tab");
    EXPECT_FALSE(ZonePrincipalPosition("Europe/Berlin", m_sources));
    write("zoneinfo/zone.tab", "DE\t+5230+01322\tEurope/Berlin\n");
    EXPECT_TRUE(ZonePrincipalPosition("Europe/Berlin", m_sources));
}

TEST_F(ZoneFolders, TheStoredHomeWinsOverTheZone) {
    m_sources.tz = "Europe/Berlin";
    const TGeoPosition montreal{45.5017, -73.5673};
    EXPECT_EQ(HomePosition(45.5017, -73.5673, m_sources), montreal);
    // A zero in either coordinate counts as nothing stored.
    EXPECT_NEAR(HomePosition(0, -73.5673, m_sources)->latitude, 52.5, 1e-9);
    EXPECT_NEAR(HomePosition(45.5, 0, m_sources)->latitude, 52.5, 1e-9);
    m_sources.tz = "UTC";
    EXPECT_FALSE(HomePosition(0, 0, m_sources));
}

} // namespace
} // namespace zonara
