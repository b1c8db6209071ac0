// The music module's entry point, looked up by name when it is loaded.
#include "MidiPlayer.h"

extern "C" __attribute__((visibility("default"))) MusicPlayer* tumal_create_music_player()
{
    return new MidiPlayer;
}
