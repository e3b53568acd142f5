#include "localcharset.h"

#include <stdio.h>
#include <windows.h>

/* The ANSI code page under the name win_iconv understands ("CP936" on a Chinese system). */
const char *locale_charset(void)
{
    static char name[16];
    snprintf(name, sizeof name, "CP%u", GetACP());
    return name;
}
