// Every full-screen screen the main window opens.
#pragma once
#include "screens/fs_fahrzeug_kauf.h"
#include "screens/fs_fahrzeug_kauf_lkw.h"
#include "screens/fs_gebaude_kauf.h"
#include "screens/fs_lagerhalle.h"
#include "screens/fs_produkt_hilfe.h"
#include "screens/fs_produktion.h"
#include "screens/fs_select_gegner.h"
#include "screens/fs_spielende.h"
#include "screens/fs_statistik.h"
#include "screens/fs_verkauf.h"
#include "screens/fs_verkauf_statistik.h"
