#pragma once

/** The 160 bytes that stand before the chunk in a VST 2.4 bank, and so in our VST 3 state. Every word is big-endian.

    The names are the ones that JUCE's VST 3 wrapper uses.
*/
struct fxBank
{
    int chunkMagic;
    int byteSize;
    int fxMagic;
    int version;
    int fxID;
    int fxVersion;
    char unused[132];

    struct
    {
        struct
        {
            int size;
            char chunk[1];
        } data;
    } content;
};

static_assert (offsetof (fxBank, content.data.chunk) == 160);
