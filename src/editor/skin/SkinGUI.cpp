/*
 * Shows a skin as a background with the views of its comps on top, sized by the skin's scale.
 * Changes arrive as broadcasts from the skin, its comps, its bounds and its loader, and through
 * the watched scale; they end in followSkin(), which sizes the view and delivers the comps'
 * messages, after a rebuild of the comp views if the comps changed. Dragging the border goes the
 * other way: checkBounds() turns the wanted size into a scale of the skin. The skin may be gone
 * before the view, so getSkin() is checked before use.
 */
#include "editor/skin/SkinGUI.h"

#include "editor/skin/SkinLoader.h"
#include "foundation/model/LastFirst.h"

namespace kerv
{
namespace
{

constexpr int chooserHeight = 20;

/** How much smaller or larger than the skin the border can make the view. */
constexpr int resizeFactor = 10;

// The constructor and the destructor both go through this list, so a broadcaster added here is
// listened to and also left again.
std::array<juce::ChangeBroadcaster*, 4> getBroadcasters (Skin& skin)
{
    return { &skin, &skin.getComps(), &skin.getBounds(), &skin.getLoader() };
}

} // namespace

SkinGUI::SkinGUI (Skin& skin, double uiScale)
    : SkinViewComp (skin),
      watchedScale (skin.getUiScaleValue()),
      fileChooser ("skin file", skin.getSkinFile(), false, false, false, "*.xml", {}, "choose skin")
{
    fileChooser.addListener (this);
    addChildComponent (fileChooser);

    // Transparent rather than hidden, because a hidden component would get no mouse events.
    border.setAlpha (0.0f);
    // rebuildCompViews() adds comp views later, and they would otherwise cover the border.
    border.setAlwaysOnTop (true);
    // The end of a drag on the border thus reaches mouseUp() here, which passes it on to the
    // skin's own listeners.
    border.addMouseListener (this, false);
    addAndMakeVisible (border);

    skin.setUiScale (uiScale, true);

    if (skin.getUiScale() < 0.0)
        skin.resetUiScale();

    // Listening comes first: the loader may finish at any moment, and its last message must not be missed.
    for (auto* broadcaster : getBroadcasters (skin))
        broadcaster->addChangeListener (this);

    watchedScale.addListener (this);
    // The listeners report only later changes, so the first views and the first size are made by
    // hand.
    rebuildCompViews (skin);
    updateSize();
}

SkinGUI::~SkinGUI()
{
    if (auto* skin = getSkin())
        for (auto* broadcaster : getBroadcasters (*skin))
            broadcaster->removeChangeListener (this);

    deleteCompViews();
}

// A child that leaves by itself is looked for among its parent's children from the first, which would cost every comp
// as many steps as there are comps; taken away from the end by its place, it costs none.
void SkinGUI::deleteCompViews()
{
    // The cast spares the chooser and the border, which are children too but live as long as the
    // view.
    for (auto index = getNumChildComponents(); --index >= 0;)
        if (dynamic_cast<SkinCompFollower*> (getChildComponent (index)) != nullptr)
            removeChildComponent (index);

    // Deletes the views, which have no parent any more by now.
    compViews.clear();
}

void SkinGUI::updateSize()
{
    auto* skin = getSkin();

    if (skin == nullptr)
        return;

    // Without bounds there is nothing to scale: the view keeps its width and shrinks to the height
    // of the chooser.
    if (skin->getBounds().isEmpty())
        setSize (getWidth(), chooserHeight);
    else
        setSize (getSkinArea().getWidth(), getSkinArea().getHeight());

    // setSize() does nothing when the size stays the same, yet a new picture or the loader's
    // progress must still show.
    repaint();
}

juce::Rectangle<int> SkinGUI::getSkinArea() const
{
    const auto* skin = getSkin();

    if (skin == nullptr)
        return {};

    const auto scale = skin->getViewScale();
    // The cast cuts off fractions: a width of 333 at a scale of 1.5 is 499.5 and becomes 499.
    return { static_cast<int> (scale * skin->getBoundsWidth()), static_cast<int> (scale * skin->getBoundsHeight()) };
}

double SkinGUI::getFittingScale (juce::Rectangle<int> size) const
{
    return getSkin() != nullptr ? getSkin()->getFittingScale (size) : 1.0;
}

void SkinGUI::setUiScale (double scale)
{
    if (auto* skin = getSkin())
        skin->setUiScale (scale, true);
}

void SkinGUI::deliverCompMessages()
{
    if (auto* skin = getSkin())
        skin->deliverCompMessages (true);
}

bool SkinGUI::showsReadouts() const
{
    return getSkin() != nullptr && getSkin()->getShowReadouts();
}

void SkinGUI::paint (juce::Graphics& g)
{
    // While the loader runs, paintOverChildren() fills the whole view with black, so the
    // background would not be seen.
    if (auto* skin = getSkin(); skin != nullptr && ! skin->getLoader().isLoading())
        g.drawImage (skin->getBackgroundImage(), getSkinArea().toFloat());
}

void SkinGUI::paintOverChildren (juce::Graphics& g)
{
    const auto progress = getSkin() != nullptr ? getSkin()->getLoader().getProgress() : 1.0;

    if (progress >= 1.0)
        return;

    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colours::white);
    g.drawFittedText ("loading " + juce::String (progress * 100.0) + "%", getLocalBounds(),
                      juce::Justification::centred, 2, 0.7f);

    // The bar grows downwards from the top over the text, in half transparent white: at a progress
    // of 0.25, a view 400 high has its upper 100 rows covered.
    g.setOpacity (0.5f);
    g.fillRect (getLocalBounds().withHeight (static_cast<int> (progress * getHeight())));
}

void SkinGUI::resized()
{
    deliverCompMessages();
    fileChooser.setBounds (getLocalBounds().withHeight (chooserHeight));
    border.setBounds (getLocalBounds());
}

void SkinGUI::mouseUp (const juce::MouseEvent& event)
{
    if (auto* skin = getSkin())
        skin->getMouseListeners().call ([&] (juce::MouseListener& listener) { listener.mouseUp (event); });
}

void SkinGUI::checkBounds (juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                           const juce::Rectangle<int>& limits, bool isTop, bool isLeft, bool isBottom, bool isRight)
{
    const auto natural = getSkin() != nullptr ? getSkin()->getBounds().getRectangle() : juce::Rectangle<int>();

    // An empty skin has no aspect ratio, and its height may be 0, which must not become a divisor
    // below. The drag then changes nothing.
    if (natural.isEmpty())
    {
        bounds = previous;
        return;
    }

    const auto width = natural.getWidth(), height = natural.getHeight();

    // Ratio and limits are set anew on each call, since the skin's bounds may have changed since
    // the last one.
    setFixedAspectRatio (static_cast<double> (width) / height);
    // A skin of 1000 x 500 may shrink to 100 x 50; its tenfold width of 10000 is cut to 8192,
    // while its tenfold height of 5000 stays. A side below 10 would give a minimum of 0, hence the
    // 1.
    setSizeLimits (std::max (1, width / resizeFactor), std::max (1, height / resizeFactor),
                   std::min (width * resizeFactor, maxSkinSide), std::min (height * resizeFactor, maxSkinSide));
    ComponentBoundsConstrainer::checkBounds (bounds, previous, limits, isTop, isLeft, isBottom, isRight);

    // Where the view stands is the editor's business.
    bounds.setPosition (previous.getPosition());
    // The result of the drag is kept as a scale of the skin, not as a size of this view.
    setUiScale (getFittingScale (bounds));
}

std::unique_ptr<SkinCompGUI> SkinGUI::createCompGUI (SkinComp& comp)
{
    return std::make_unique<SkinCompGUI> (comp, *this);
}

void SkinGUI::rebuildCompViews (Skin& skin)
{
    const auto comps = skin.getComps().getItems();

    deleteCompViews();
    // With no comps to show, the chooser offers a way to pick another skin.
    fileChooser.setVisible (comps.empty());

    // The first comp of the file lies on top.
    for (auto* comp : lastFirst (comps))
    {
        // compViews owns the views. With comps A and B, B's pair is added first and A's after it;
        // within a pair the SkinCompControll comes second, so it lies above its SkinCompGUI and is
        // the first that JUCE tries for the mouse.
        addAndMakeVisible (compViews.add (createCompGUI (*comp)));
        addAndMakeVisible (compViews.add (std::make_unique<SkinCompControll> (*comp, *this)));
    }
}

void SkinGUI::followSkin()
{
    // resized() delivers the messages as well, but runs only when the size really changes, so they
    // are delivered once more after it.
    updateSize();
    deliverCompMessages();
}

void SkinGUI::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    // Only a change of the comps costs a rebuild. It comes before followSkin(), so that the
    // messages are delivered with the new views in place.
    if (auto* skin = getSkin(); skin != nullptr && source == &skin->getComps())
        rebuildCompViews (*skin);

    followSkin();
}

void SkinGUI::filenameComponentChanged (juce::FilenameComponent*)
{
    if (onFileChosen != nullptr)
        onFileChosen (fileChooser.getCurrentFile());
    else if (auto* skin = getSkin())
        skin->loadFromFile (fileChooser.getCurrentFile());
}

} // namespace kerv
