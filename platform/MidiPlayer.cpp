#include "MidiPlayer.h"
// Interim: silent until the FluidSynth player lands.
MidiPlayer::MidiPlayer() = default;
MidiPlayer::~MidiPlayer() = default;
bool MidiPlayer::play(const QString&) { return false; }
void MidiPlayer::stop() {}
bool MidiPlayer::isPlaying() const { return false; }
QString MidiPlayer::soundFontPath() { return {}; }
