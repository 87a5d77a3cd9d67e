/*
 * Wires sources, connections and an effect chain together and runs blocks through them. The
 * sources render before the chain, whose elements then work in turn on one shared block.
 */
#include "support/RackTest.h"

#include "processor/effects/MultiFXChainElemtentManager.h"

namespace kerv::test
{

Rack::Rack (KERVHistory* history) : sources (history), connections (history), chain (history, false)
{
    chain.setConnectionSource (&connections);
    chain.addSourceList (sources);
    chain.addSourceCreator (sources);

    for (auto* list : std::initializer_list<AudioItemList*> { &sources, &connections, &chain })
        list->prepare (sampleRate, blockSize);
}

TestElement& Rack::add (const juce::String& name, int kindIndex)
{
    auto element = MultiFXChainElemtentManager::getInstance()->createByIndex (kindIndex);
    element->setName (name);
    // The chain owns the element from here on. A kind that makes anything but a TestElement ends
    // in std::bad_cast.
    return dynamic_cast<TestElement&> (*chain.adopt (std::move (element)));
}

DoublePairArray& Rack::process()
{
    // Elements overwrite the block in place, so it needs fresh ones each time.
    std::ranges::fill (block, DoublePair { 1.0, 1.0 });
    sources.forEachRunningItem ([] (TestSource& source) { source.render(); });
    chain.forEachRunningItem ([this] (MultiFXChainElement& element) { element.processPairBuffer (block); });
    return block;
}

RackTest::RackTest() : element (registerKindsAndAddElement())
{
}

// Runs as the initialiser of the last member, when the factories and the rack already exist.
TestElement& RackTest::registerKindsAndAddElement()
{
    auto& manager = *MultiFXChainElemtentManager::getInstance();
    manager.addFactory (largeFactory, "older");
    manager.addFactory (smallFactory, "newer");
    return rack.add ("a");
}

} // namespace kerv::test
