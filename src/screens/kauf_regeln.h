// The rules the purchase and sales screens share: when a model, building
// type or product is on offer, when the player can afford a price, the
// price-line texts of the purchase screens (by the one money rule), and the sales figures of a
// shop's product by price level and advertising.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/format/geld_text.h"

struct PRODUKT;

// A building type or vehicle model is offered from July of its year on.
bool ist_angeboten(int32_t einfuehrung, int32_t jahr, int32_t monat);
// The price, read as an unsigned amount, is not above the cash; negative
// cash affords nothing.
bool ist_bezahlbar(int32_t preis, int64_t kasse);
// 1 when the player's cash affords the price.
bool spieler_kann_zahlen(int32_t preis);

// "Kaufpreis : 1.130.000.-" / "Kaufpreis : 4.000.-" (the building screen;
// the price read as an unsigned amount).
char* kaufpreis_text(char* ziel, size_t groesse, int32_t preis);
// "Preis: 12.500.-" (the vehicle screens).
char* fahrzeugpreis_text(char* ziel, size_t groesse, int32_t preis);
// One speed step as the screens show it: 50 for step 1, else 40 per step.
int32_t km_h(uint8_t stufe);

// A price level's sale price: r + (s * r * 5) / 100, the percentage cut
// toward zero before the reference price is added.
int32_t verkaufspreis(int32_t richtpreis, int32_t stufe);
// Expected monthly demand for k customers: k divided by the weight of the
// level and the advertising times the product's customers per unit. A
// weight of 0 or less (a product no town buys) gives no demand instead
// of a division by zero.
int32_t erwartete_nachfrage(int32_t kunden, int32_t stufe, int32_t werbung, int32_t kunden_je_einheit);
// "Richtpreis", "Richtpreis - 25%", "Richtpreis + 5%".
char* stufen_text(char* ziel, size_t groesse, int32_t stufe);
