#pragma once

/** Marks an entry point of the library. On Linux it must stand in exports.map too. */
#ifdef _WIN32
#define KERV_EXPORT extern "C" __declspec(dllexport)
#else
#define KERV_EXPORT extern "C" __attribute__ ((visibility ("default")))
#endif
