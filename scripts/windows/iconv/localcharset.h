#pragma once
/* libcharset's one function, which freexl's configure requires next to iconv. */
#ifdef __cplusplus
extern "C" {
#endif
const char* locale_charset(void);
#ifdef __cplusplus
}
#endif
