// real_weather.h -- real weather from "world.rwx": the decoder of one surface observation and
// the once-a-second step that reads the file, picks the nearest station of the loaded region
// and moves the weather toward its report.
#pragma once

namespace sylvair {

// Decodes one observation ("KABC 1250 25 SCT 100 OVC 5 R- 132/64/58/2710G18/992") for a station
// elev metres above sea level. Each output is written only when the report gives it; kind and
// intensity must be cleared by the caller.
void decode_wxr(const char* line, float elev, float* zulu, int* cld_type, float* base, float* tops, float* vis,
                int* kind, int* intensity, float* temp, float* dew, float* wind_dir, float* wind_speed,
                float* gust_spread);
// The once-a-second step: reads the file every minute and when the aircraft crosses a whole
// degree, then moves visibility, clouds and precipitation 2 % of the way to the report.
void real_weather_step();
// Reads path instead of the program folder's "world.rwx" (the batch runner; null restores it).
void set_real_weather_file(const char* path);
int real_weather_in_use();  // 1 while a weather file drives the weather
void reset_real_weather();

}  // namespace sylvair
