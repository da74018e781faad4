#include "app/FrameSteps.h"

#include "weather/WeatherProviders.h"

namespace zonara {

std::optional<TImageClockStyle> ImageClockStyle(int clockStyle) {
    switch (clockStyle) {
    case 1:
        return TImageClockStyle{"LHCLOCKS", 0xFF404040, 0, 0xFFFF0000};
    case 2:
        return TImageClockStyle{"LHCLOCKB", 0xFF62B5CA, 0, 0xFF62B5CA};
    case 3:
        return TImageClockStyle{"LHCLOCKW", 0xFF000000, 10, 0xFFFF0000};
    default:
        return std::nullopt;
    }
}

TFrameSteps TFrameSteps::Standard() {
    TFrameSteps steps;
    steps.updateWeather = [](const TSettings& settings) {
        UpdateWeather(settings);
    };
    return steps;
}

} // namespace zonara
