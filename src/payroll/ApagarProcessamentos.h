#pragma once

#include "shell/Data.h"

class TDM;
struct EstadoPrincipal;

// Deletes every processing of the open firm dated from desde to ate (both included): the
// movements of all its employees and their observations, in one transaction, so that either
// all of them go or none does. A first date after the second deletes nothing. The firm's
// processing date (DAT_PROC) and the main window's, when they were among the dates deleted,
// move to the latest date left, or to none. False, after telling the user, when an error left
// everything as it was.
bool ApagarProcessamentos(TDM& dm, EstadoPrincipal& estado, Data desde, Data ate);
