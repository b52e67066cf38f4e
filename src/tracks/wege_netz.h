// The track network: roads and rails as a graph of junction nodes. Until
// the network itself is built it is an empty object that the landscape
// engine creates and deletes.
#pragma once

class WEGE_NETZ {
};

extern WEGE_NETZ* wege_netz;
