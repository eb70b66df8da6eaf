#pragma once

#include "shell/Data.h"

class TDM;

// Deletes every processing of the open firm dated from desde to ate (both included): the
// movements of all its employees and their observations, in one transaction, so that either
// all of them go or none does. A first date after the second deletes nothing. False, after
// telling the user, when an error left everything as it was.
bool ApagarProcessamentos(TDM& dm, Data desde, Data ate);
