#pragma once

#include "parameters/modulation/ModulationList.h"
#include "processor/effects/MultiFXChain.h"
#include "support/JuceTest.h"
#include "support/TestEditor.h"
#include "support/TestElement.h"
#include "support/TestSources.h"

namespace kerv::test
{

/** A chain with sources and connections, put together and run as a product would. */
struct Rack
{
    static constexpr double sampleRate = 44100.0;
    static constexpr int blockSize = 8;

    explicit Rack (KERVHistory* history);

    /** The first of the registered kinds, and not undoable. */
    TestElement& add (const juce::String& name, int kindIndex = 0);

    /** Runs a block of ones through the chain, and returns what becomes of them. */
    DoublePairArray& process();
    double getOutput() { return process()[blockSize - 1].lane0; }

    TestSourceList sources;
    ModulationList connections;
    MultiFXChain chain;
    DoublePairArray block { blockSize };
};

/** A rack with one source and one element. The kinds "small" and "large" are registered, in two categories. */
class RackTest : public JuceTest
{
protected:
    RackTest();

    TestElement::Factory smallFactory { "small", 0 }, largeFactory { "large", 5 };
    TestEditor editor;
    KERVHistory& history = editor.history;
    Rack rack { &history };

    TestSource& source = rack.sources.add ("lfo");
    TestElement& element;

private:
    TestElement& registerKindsAndAddElement();
};

} // namespace kerv::test
