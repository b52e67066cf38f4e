// One record of the vehicle-model table: name, kind, price, running cost,
// year of introduction and speed steps; and the table the models come
// from (the static tables fill the game state from it, the data builder
// draws the news of a new model with its name).
#pragma once
#include <cstdint>

struct FAHRZEUG_TYP {
    char name[50];
    char art[50];
    int32_t preis;
    int32_t fahrtkosten;  // per map cell driven
    int32_t einfuehrung;
    uint8_t tempo[4];  // step s is 40 * s km/h, step 1 is 50 km/h
};

constexpr int ANZAHL_FAHRZEUG_TYPEN = 19;
constexpr int FAHRZEUG_TYP_PLAETZE = 25;

// The vehicle models as the game starts with them.
struct FAHRZEUG_ZEILE {
    const char* name;
    const char* art;
    int32_t preis;
    int32_t fahrtkosten;
    int32_t einfuehrung;
    uint8_t tempo[4];
};

// Records 0..2, 3..5 and 6..8 repeat one truck model: the purchase screen
// shows one of three pictures by the variant.
inline constexpr FAHRZEUG_ZEILE FAHRZEUG_TYPEN[ANZAHL_FAHRZEUG_TYPEN] = {
    {"UAF D200 Ranger", "3-Achs-LKW (Diesel)", 2400, 6, 1959, {1, 2, 1, 1}},                 // 0
    {"UAF D200 Ranger", "3-Achs-LKW (Diesel)", 2400, 6, 1959, {1, 2, 1, 1}},                 // 1
    {"UAF D200 Ranger", "3-Achs-LKW (Diesel)", 2400, 6, 1959, {1, 2, 1, 1}},                 // 2
    {"UAF D320 Worldtec", "2-Achs-LKW (Diesel)", 3100, 4, 1965, {2, 2, 1, 1}},               // 3
    {"UAF D320 Worldtec", "2-Achs-LKW (Diesel)", 3100, 4, 1965, {2, 2, 1, 1}},               // 4
    {"UAF D320 Worldtec", "2-Achs-LKW (Diesel)", 3100, 4, 1965, {2, 2, 1, 1}},               // 5
    {"UAF D360 TurboCooler", "3-Achs-LKW (Diesel)", 4400, 3, 1974, {2, 2, 2, 2}},            // 6
    {"UAF D360 TurboCooler", "3-Achs-LKW (Diesel)", 4400, 3, 1974, {2, 2, 2, 2}},            // 7
    {"UAF D360 TurboCooler", "3-Achs-LKW (Diesel)", 4400, 3, 1974, {2, 2, 2, 2}},            // 8
    {"UAF H100 Streamline", "2-Achs-LKW (Hybrid)", 12200, 2, 1998, {2, 3, 2, 2}},            // 9
    {"SGB \"Fox\" V24", "Nahverkehrslok", 12500, 42, 1959, {2, 1, 0, 0}},                    // 10
    {"SGB \"Kroko\" V28", "Nahverkehrslok", 18400, 35, 1964, {2, 2, 0, 0}},                  // 11
    {"Napa TRO-1609", "Mittelstreckenlok", 26800, 32, 1972, {3, 2, 0, 0}},                   // 12
    {"SGB \"Wiesel\" V34", "Mittelstreckenlok", 33700, 31, 1978, {3, 3, 0, 0}},              // 13
    {"Kanlo Baureihe 12", "Langstreckenlok", 41000, 28, 1984, {4, 3, 0, 0}},                 // 14
    {"SteelCo \"Shark\" MT21", "Monorail (Langstrecke)", 74200, 40, 1990, {4, 4, 0, 0}},     // 15
    {"SteelCo \"Dolphin\" MT42", "Monorail (Langstrecke)", 89300, 37, 1995, {5, 5, 0, 0}},   // 16
    {"SteelCo \"Cheetah\" MT84", "Monorail (Langstrecke)", 105500, 35, 2000, {6, 6, 0, 0}},  // 17
    {"SGB \"Supradupa\" V69", "Supraleiter (Langstrecke)", 157700, 39, 2010, {8, 8, 0, 0}},  // 18
};
