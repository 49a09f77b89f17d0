/*
 * Holds the single State behind st() and the helpers that run the current profile's rules on it.
 * resetState must run before any of them, because they dereference the profile pointer.
 */
#include "image/state.h"

#include "image/areas.h"
#include "platform/strings.h"

namespace {
State theState;
}

State& st()
{
    return theState;
}

void resetState(const Profile& profile)
{
    // Wiping first means nothing of an earlier profile's image or settings survives; the profile
    // must be set before DefaultFreqLimits runs at the end.
    theState = State{};
    theState.profile = &profile;
    theState.MemData = MemImage(profile.imageRows);
    theState.MemDataBak = MemImage(profile.imageRows);
    theState.ColVisible.fill(true);
    theState.ColVisibleB.fill(true);
    platform::stringTable().load(profile.stringTable);
    if (!profile.stringOverlay.isEmpty())
        platform::stringTable().add(profile.stringOverlay);
    DefaultFreqLimits();
}

QString Txt(int n)
{
    // Each language has its own block of 1000 ids: Language 2 with n = 5 gives id 2005.
    return platform::stringTable().text(theState.Language * 1000 + n);
}

FreqLimits freqLimits()
{
    return {theState.FreqLow, theState.FreqHigh};
}

void setFreqLimits(const FreqLimits& limits)
{
    theState.FreqLow = limits.low;
    theState.FreqHigh = limits.high;
}

void DefaultFreqLimits()
{
    setFreqLimits(theState.profile->defaultFreqLimits());
}

void WriteFreqLimits()
{
    theState.profile->writeFreqLimits(theState.MemData, freqLimits());
}

void ReadFreqLimits()
{
    FreqLimits limits = freqLimits();
    // The current limits go in, so any pair the profile's reader leaves alone keeps its value.
    theState.profile->readFreqLimits(theState.MemData, limits);
    setFreqLimits(limits);
}

void InitMemData()
{
    theState.profile->initMemData(theState.MemData, freqLimits());
    theState.SignalMode = '0';
}

void BackupMemData()
{
    theState.MemDataBak = theState.MemData;
}

bool MemDataChanged()
{
    return !(theState.MemData == theState.MemDataBak);
}

int currentChannel()
{
    const int area = shownArea();
    return channelOf(area, areaRow(area));
}
