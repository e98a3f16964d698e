/*
 * Checks that the game's templates and scenes put the components and their bound fields to use,
 * apart from the exceptions written down in two tables. Both tests first make sure every template
 * builds, then take a survey that visits the placed components and records which types occur and
 * how full their fields are. Each test compares that survey with its own table in both directions:
 * something unused must be listed, and a listed thing must still exist and still be unused. The
 * code looks up only the tables' keys; the reasons beside them are for the reader. Nothing is
 * shared between the tests but the constant tables, so either can run alone.
 */
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "support/support.h"

namespace {

/// What a component is, as the game uses it, when no template or scene carries it.
const std::map<std::string_view, std::string_view> NotPlaced = {
    // Made by the code where it is needed.
    {"AdManager", "the game manager adds it to itself at start"},
    {"AudioSource", "the sound makes one object for each voice it plays"},
    {"Board", "each level makes its board when it starts"},
    {"Skeleton", "heroes, monsters and the character viewer make their skeletons as they load them"},
    {"SocialManager", "the game manager adds it to itself at start"},
    // The engine
    {"ScrollBar", "no list of ours shows a scroll bar: they are dragged or wheeled"},
    // The foundation, the services and the backend
    {"Console", "the library's own log window; a developer build shows the log in the game's console instead"},
    {"Dispatch",
     "only the network time query would hand work to the main thread through it, and nothing asks the "
     "network for the time"},
    {"EmptyGraphic", "the services' own touch area that draws nothing; the menus use their own, Touchable"},
    {"OnDestroyCancellationToken", "nothing hands out work that must stop when an object goes"},
    {"TemplateCopier",
     "no screen is built from a copy of a template made as it wakes; copies come from the pools and "
     "the game manager"},
    // Effects
    {"AnimateSprite", "a flip-book for a clip to turn; the board's flip-books play through the animation helpers"},
    {"AnimationTest", "a developer's test of the ring flash, for a control in a test scene"},
    {"ExpandImage", "widens or narrows what an image shows of its texture, for test scenes; no screen needs it"},
    {"GlyphAnimator", "character buffers for a world text driven by hand; every label keeps its own"},
    {"KeyAnimation", "the key reveal is ready, but no screen of the game plays it"},
    {"ScaleThroughAnimation2", "a sweep that stands flattened characters up; no label plays it"},
    {"TextAnimTest", "a developer's typewriter test for rich text, for a test scene"},
    {"TextEffect", "a developer's test that lifts rich-text characters on a key press, for a test scene"},
    // Popups, widgets and scroll views
    {"CanvasUnsafeArea",
     "nothing inside a safe area has to reach back over the screen's margins; the popups' shade "
     "already covers the whole screen"},
    {"FillScaledImage", "no menu scales an image that must still cover its parent"},
    {"SizeToFit",
     "no sprite has to cover the camera's whole view: the menus' backgrounds are canvas pictures and the "
     "battle's backdrop fits itself to the safe area"},
    // The map
    {"ContentSnapper", "the island column pages by itself, and no scroll view of the game snaps to a child"},
    {"TimeChestPresenter", "no screen shows a timed chest through it: the map holds no timed chest slots"},
};

/// Lists and references that every template leaves empty, and why the game still works as it should.
const std::map<std::string_view, std::string_view> LeftEmpty = {
    // The engine
    {"Animator.layers",
     "our animators run their own states, their one clip or the layers of the shared animator they use, and add no "
     "layer beside them"},
    {"Dropdown.face", "a control whose face does not sink when pressed"},
    {"Dropdown.image", "a control that tints the image on its own object"},
    {"LineRenderer.points", "the chain lines are given their points as a chain is drawn"},
    {"ParticleSystem.bursts", "our effects burst once as they start, never at later moments"},
    {"ScrollView.horizontalScrollbar", "no list of ours shows a scroll bar"},
    {"ScrollView.verticalScrollbar", "no list of ours shows a scroll bar"},
    {"ScrollView.viewport", "a scroll view whose own rectangle is the view"},
    {"TextField.face", "a control whose face does not sink when pressed"},
    {"TextField.image", "a control that tints the image on its own object"},
    {"Toggle.face", "a control whose face does not sink when pressed"},
    {"Toggle.image", "a control that tints the image on its own object"},
    // The board and the battle
    {"Block.specialText", "a block never carries a chain multiplier, so it has no label to show one"},
    {"BoardTutorial.HighlightedTiles", "no lesson of ours lifts a cell beside the path it leads along"},
    {"ColorStone.ImpactEffect",
     "a colour stone has every colour and so no hero to link it to; it only sparkles while chained"},
    {"ColorStone.flashPS", "only a hero's special stone flashes when its chain is released"},
    {"ColorStone.heroProjectile", "a colour stone has every colour and so no hero to send it a projectile"},
    {"ColorStone.heroesPS",
     "a colour stone has every colour and so no hero to light up; its own sparkles play while chained"},
    {"DoubleRocketBooster.ImpactEffect",
     "a booster shows its own effects on the board and sends nothing to a hero when chained"},
    {"DoubleRocketBooster.flashPS", "only a hero's special stone flashes when its chain is released"},
    {"DoubleRocketBooster.heroProjectile",
     "a booster joins a chain with its own effect, and no projectile flies to it"},
    {"DoubleRocketBooster.heroesPS", "a booster lights its own effects while chained, not its hero"},
    {"EarthquakeGemBooster.ImpactEffect",
     "a booster shows its own effects on the board and sends nothing to a hero when chained"},
    {"EarthquakeGemBooster.flashPS", "only a hero's special stone flashes when its chain is released"},
    {"EarthquakeGemBooster.heroProjectile",
     "a booster joins a chain with its own effect, and no projectile flies to it"},
    {"EarthquakeGemBooster.heroesPS", "a booster lights its own effects while chained, not its hero"},
    {"Hero.heroIdle",
     "the flat picture of a hero without a figure; every hero of ours stands as a figure at all three stages"},
    {"MegaGemBooster.ImpactEffect",
     "a booster shows its own effects on the board and sends nothing to a hero when chained"},
    {"MegaGemBooster.flashPS", "only a hero's special stone flashes when its chain is released"},
    {"MegaGemBooster.heroProjectile", "a booster joins a chain with its own effect, and no projectile flies to it"},
    {"MegaGemBooster.heroesPS", "a booster lights its own effects while chained, not its hero"},
    {"QuestsPresenter.infoButton", "an optional info button that none of our quest lists carries"},
    {"QuestsPresenter.questInfoOverlay", "the hint box that only the info button opens"},
    // Effects
    {"LootSpawner.destination", "the battle aims the coins at its top bar's gold icon when it makes the spawner"},
    // Popups, widgets and scroll views
    {"CardDiscoveredPopupContentView.itemCard.overlayIcon", "only a found hero's card fades its overlay as it shows"},
    {"CardDiscoveredPopupContentView.monsterCard.nameLabel",
     "a found monster's name is written under its card, and its card shows no second name"},
    {"CardDiscoveredPopupContentView.monsterCard.overlayIcon",
     "only a found hero's card fades its overlay as it shows"},
    {"CardDiscoveredPopupContentView.monsterCard.ribbon", "a found monster's name has no ribbon behind it"},
    {"GridView.dataSource",
     "each grid's owner, the heroes page, the monster log, the store or the fuse choice, makes itself the source when "
     "it starts"},
    {"LevelUpPopupContentView.itemCard.overlayIcon", "only a hero's card fades its overlay as it rises"},
    {"LevelUpPopupContentView.nextLevelContainer",
     "the level-up always shows its cards bar, so nothing reads which object holds it"},
    {"MobileScrollRect.horizontalScrollbar", "no list of ours shows a scroll bar"},
    {"MobileScrollRect.verticalScrollbar", "no list of ours shows a scroll bar"},
    {"MobileScrollRect.viewport", "a scroll view whose own rectangle is the view"},
    {"NestedScrollRect.horizontalScrollbar", "no list of ours shows a scroll bar"},
    {"NestedScrollRect.verticalScrollbar", "no list of ours shows a scroll bar"},
    {"NestedScrollRect.viewport", "a scroll view whose own rectangle is the view"},
    {"PagingScrollRect.horizontalScrollbar", "no list of ours shows a scroll bar"},
    {"PagingScrollRect.verticalScrollbar", "no list of ours shows a scroll bar"},
    {"PagingScrollRect.viewport", "a scroll view whose own rectangle is the view"},
    {"ProgressBar.percentageLabel",
     "our cards bars count cards, as collected of needed or in words, and show no percentage"},
    {"ProgressBar.percentageLabel2",
     "our cards bars count cards, as collected of needed or in words, and show no percentage"},
    {"PurchasePopupContentView.extraLifeButton",
     "the revive popup hides its extra-life area, and no popup writes its button or lines"},
    {"PurchasePopupContentView.extraLifeMessage1",
     "the revive popup hides its extra-life area, and no popup writes its button or lines"},
    {"PurchasePopupContentView.extraLifeMessage2",
     "the revive popup hides its extra-life area, and no popup writes its button or lines"},
    {"PurchasePopupContentView.heroBadge",
     "no popup presents the purchase content for a hero, so its hero badge never shows"},
    {"PurchasePopupContentView.heroImage",
     "no popup presents the purchase content for a hero, so its hero badge never shows"},
    {"SelectLevelPopupContentView.commonBadge",
     "the popup tells an outpost, a fortress and a lair apart by its title, and switches no badge"},
    {"SelectLevelPopupContentView.dragonBadge",
     "the popup tells an outpost, a fortress and a lair apart by its title, and switches no badge"},
    {"SelectLevelPopupContentView.hardBadge",
     "the popup tells an outpost, a fortress and a lair apart by its title, and switches no badge"},
    {"SelectLevelPopupContentView.headerLabel",
     "a second headline that the popup never writes; its title and island name say it all"},
    {"SelectLevelPopupContentView.monsterLockedWaveCardTemplate",
     "no wave is drawn as a locked card: each shows its enemies, or gets no card at all"},
    {"SpecialUnlockContentView._HeroBadge",
     "the unlock sequence pops in the headline, the stone and its texts, and never touches the hero's badge"},
    {"TabBarButton.face", "a tab moves its icon and caption itself when picked"},
    {"TabBarButton.image",
     "a tab tints nothing while pressed: a tap picks it at once, and its icon grows and its caption shows"},
    {"WinPopupContentView.keyLabel",
     "the keys won fly into the key chest on the map once the popup has gone, so it counts none"},
    {"YellowRVPopupButton.textFullButton",
     "the video revive shows its own words and its cool-down, never one line across the button"},
    // The map
    {"MapMenu.TimeChestPresenters", "the map holds no timed chest slots: no flow of the map presents one"},
    // Heroes, cards and tutorials
    {"HeroPresenter.borderBackground",
     "a border apart from the card's back, which our cards draw into the back itself"},
    {"HeroPresenter.cardsDetailLabel",
     "the cards count written once; our hero cards show it by key, so that it follows a change of language"},
    {"HeroPresenter.cardsDetailLabel2",
     "the cards count written once; our hero cards show it by key, so that it follows a change of language"},
    {"HeroPresenter.descriptionLabel",
     "a hero's line of story, which the card found popup shows in a label of its own"},
    {"HeroPresenter.descriptionLabel2",
     "a hero's line of story, which the card found popup shows in a label of its own"},
    {"HeroPresenter.descriptionLabelLocal",
     "a hero's line of story, which the card found popup shows in a label of its own"},
    {"HeroPresenter.descriptionLabelLocal2",
     "a hero's line of story, which the card found popup shows in a label of its own"},
    {"HeroPresenter.fullLevelLabel2", "a second label for the level in words; the hero's details have one"},
    {"HeroPresenter.iconPanel",
     "a panel behind the portrait that greys on a locked card; ours fade their back, title and portrait instead"},
    {"HeroPresenter.nameLabelLocal", "the name by key; our cards write the name into their label as they are shown"},
    {"HeroPresenter.nameLabelLocal2",
     "the name by key, or \"coming soon\" on a placeholder; our cards write the name into their label, and with three "
     "heroes to every colour the collection makes no placeholder"},
    {"HeroPresenter.ribbonPanel",
     "a ribbon that greys on a locked card; ours fade their back, title and portrait instead"},
    {"HeroPresenter.specialDescriptionLabel",
     "a second label for the special stone's text; the hero's details have one"},
    {"HeroPresenter.specialLabel", "a second label for the special stone's name; the hero's details have one"},
    {"ItemPresenter.cardsDetailLabel2",
     "a second cards count; our item cards have one, which the fuse confirmation rewrites"},
    {"ItemPresenter.cardsDetailLabelLocal",
     "the cards count by key; our item cards write it into the label that the fuse confirmation rewrites"},
    {"ItemPresenter.cardsDetailLabelLocal2",
     "the cards count by key; our item cards write it into the label that the fuse confirmation rewrites"},
    {"ItemPresenter.descriptionLabelLocal",
     "an item's line of story, which the card found popup shows in a label of its own"},
    {"ItemPresenter.descriptionLabelLocal2",
     "an item's line of story, which the card found popup shows in a label of its own"},
    {"ItemPresenter.emptyContainerSceneObject",
     "a place shown for no item; where no item is worn, our team cards and the hero's details show nothing"},
    {"ItemPresenter.fullLevelLabel", "the level in words; our item cards show it as the number on their badge"},
    {"ItemPresenter.fullLevelLabel2", "the level in words; our item cards show it as the number on their badge"},
    {"ItemPresenter.levelLabel2", "a second level number; our item cards have one, and the level up holds its own"},
    {"ItemPresenter.nameLabel2",
     "a second name label; our item cards have one, which the card found popup shows on its ribbon"},
    {"ItemPresenter.nameLabelLocal",
     "the name by key; our item cards write the name into their label as they are shown"},
    {"ItemPresenter.nameLabelLocal2",
     "the name by key; our item cards write the name into their label as they are shown"},
    {"LabeledImage.label2", "a second text of a stat cell; each of our cells has one"},
    {"MonsterPresenter.defeatedLabel2",
     "a second label for the day of the defeat; the defeated dragons' cards and details have one"},
    {"MonsterPresenter.descriptionLabel2", "a second description label; the monster's details have one"},
    {"MonsterPresenter.discoveredLabel2", "a second label for the island; the log's cards and the details have one"},
    {"MonsterPresenter.discoveredLabel2Local",
     "the island by key; our monster cards write it into their label as they are shown"},
    {"MonsterPresenter.nameLabel2", "a second name label; the log's cards and the details have one"},
    {"MonsterPresenter.nameLabelLocal",
     "the name by key; our monster cards write the name into their label as they are shown"},
    {"MonsterPresenter.nameLocal2",
     "the name by key; our monster cards write the name into their label as they are shown"},
    {"MonsterPresenter.rarenessLabel2", "a second quality label; the log's cards and the details have one"},
    {"TutorialDailyLoginOverlay.spinWheelOverlay", "a hint box that the daily gifts' tour never shows"},
    {"TutorialDailyLoginOverlay.turningPart", "the daily gifts' hand is its ring, which turns as a whole"},
    {"TutorialOverlay1.turningPart", "the key chest's hand does not turn"},
    // The store
    {"OfferFirstHunterPopup.fullPriceText", "this offer shows no full price beside its own"},
    {"OfferOpenAppPopup.fullPriceText", "this offer shows no full price beside its own"},
    {"ProductPresenter.DescriptionTextLabel",
     "a cell shows a product's name, picture and price; what a chest or a booster pack holds is told in the popup its "
     "tap opens"},
    {"ProductPresenter.ProductNameLabel",
     "the cells name their product through the localized label, which follows a change of language"},
    {"SpecialView.barOverOriginalGems",
     "no slot shows its diamonds twice: the special offer strikes its base through in its description line"},
    {"SpecialView.gemsIncreasedLabel",
     "no slot shows its diamonds twice: the special offer strikes its base through in its description line"},
    {"SpecialView.goldLabel", "no special offer of ours gives gold, so no slot has room for it"},
};

// What one pass over the templates and scenes found. Both maps compare with std::less<>, so they
// can be searched with a string_view, such as a component's name or a table key, without building
// a std::string for each lookup. The keys themselves are owned strings, so the survey stays valid
// after the components it visited are gone.
struct Survey {
  // How many components of each type were visited, by type name. A type that was never met has no
  // entry at all rather than a zero, which is why the tests ask contains() and don't read the
  // count.
  std::map<std::string, int, std::less<>> placed;
  /// The most entries a field held on any placement, by "Component.field".
  std::map<std::string, int, std::less<>> mostEntries;
};

/// A template that does not build leaves its components out of the survey: it is reported as the fault it is, and the
/// survey is not taken, rather than reporting its components as placed nowhere.
void ExpectEveryTemplateBuilds() {
  // A fatal assertion only returns from the function it stands in, and needs that function to
  // return void. It therefore ends this helper but not the test that called it, so callers have to
  // wrap the call in ASSERT_NO_FATAL_FAILURE. The matcher prints what Check returned when it isn't
  // empty, so the failure shows the faults themselves.
  ASSERT_THAT(engine::Templates::Check(), testing::IsEmpty()) << "the survey needs every template and scene to build";
}

// Builds the survey afresh for each caller by handing a callback to the template library, which
// calls it with one component at a time. Call it only after ExpectEveryTemplateBuilds has passed,
// since nothing in here notices a template that is missing from the walk.
Survey TakeSurvey() {
  Survey survey;
  // The callback writes into the local survey through a reference, so the counts are whole only
  // once this call has returned, and the callback must not be kept for later use.
  engine::Templates::Survey([&survey](const engine::Component& component) {
    // An owned copy of the name, because it serves both as a key in the first map and as the front
    // half of the keys in the second.
    const std::string type(component.TypeName());
    // The first visit creates the entry at zero and then raises it to 1, so a type present in this
    // map always has a count of at least 1.
    ++survey.placed[type];
    // A new collector for every component. If one were reused, the fields bound by earlier
    // components would still be in it and would be recorded again under this component's type
    // name.
    engine::Fields fields;
    // The walk hands out const components, while Bind can't be called on a const one, hence the
    // cast. Bind is used here only to make the component declare its fields to the collector; the
    // survey itself assigns nothing to them.
    const_cast<engine::Component&>(component).Bind(fields);
    // Each filling pairs a field's name with the number of entries it holds on this one component.
    // The name may contain dots of its own: the table key
    // "CardDiscoveredPopupContentView.itemCard.overlayIcon" is the type, a dot, and the name
    // "itemCard.overlayIcon".
    for (const auto& [name, entries] : fields.Fillings()) {
      // Looking the key up with operator[] creates it at zero even if the field is empty here.
      // That matters to the second test: a zero means the field is bound but was never seen
      // filled, while a missing key means no visited component bound it.
      int& most = survey.mostEntries[type + "." + name];
      // Keeps the largest count, so one filled placement is enough to clear a field. With 0, 3 and
      // 1 entries on three placements the value goes 0, 3, 3, and the field counts as filled
      // although one placement leaves it empty.
      most = std::max(most, entries);
    }
  });
  return survey;
}

// Walks the registered component names and accepts just two of the four cases: placed and
// unlisted, or unplaced and listed. ScrollBar, for example, passes while nothing carries one, and
// fails as soon as a template gains one, until its line is taken out of NotPlaced. A new component
// therefore needs either a placement or an entry with a reason.
TEST(Placement, EveryComponentIsPlacedByATemplateOrAScene) {
  // Stops the test here if the helper failed. Without the macro the test would carry on after the
  // helper's early return and take the survey anyway.
  ASSERT_NO_FATAL_FAILURE(ExpectEveryTemplateBuilds());
  const Survey survey = TakeSurvey();
  for (const std::string_view name : engine::ComponentNames()) {
    const bool placed = survey.placed.contains(name);
    // ADD_FAILURE records a failure without ending the test, so a single run names every component
    // that is out of step.
    if (!placed && !NotPlaced.contains(name)) ADD_FAILURE() << name << " is defined, but no template or scene has one";
    if (placed && NotPlaced.contains(name)) ADD_FAILURE() << name << " is placed now: take it off the list";
  }
  // The loop above sees only names that are still registered, so an entry for a component that was
  // removed or renamed would go unnoticed there. This one walks the table instead and asks for a
  // factory under each listed name.
  for (const auto& entry : NotPlaced) {
    if (!engine::FindComponentFactory(entry.first)) ADD_FAILURE() << entry.first << " is no longer a component";
  }
}

// Judges fields across all placements together, not one by one: a field fails only if no visited
// component of its type ever had an entry in it. Only types that are placed have fields in the
// survey, so a component listed in NotPlaced needs no lines in LeftEmpty for its fields.
TEST(Placement, EveryBoundListAndReferenceIsFilledSomewhere) {
  // The check has to come before the survey here too: a template left out of the walk could hold
  // the only filled copy of a field, which would then be reported as empty.
  ASSERT_NO_FATAL_FAILURE(ExpectEveryTemplateBuilds());
  const Survey survey = TakeSurvey();
  // Goes through what was bound, so each field met in the survey is judged once, however many
  // components carry it.
  for (const auto& [field, most] : survey.mostEntries) {
    const bool listed = LeftEmpty.contains(field);
    if (most == 0 && !listed) ADD_FAILURE() << field << " is empty or unset in every template";
    // The opposite case keeps the table honest: once any placement fills a listed field, the
    // stated reason no longer holds and its line has to go.
    if (most > 0 && listed) ADD_FAILURE() << field << " is filled now: take it off the list";
  }
  // Catches entries that the loop above can't reach because the survey has no such key. This
  // happens when a field is renamed or no longer bound, and also when the last component of its
  // type leaves the templates: with no Dropdown placed, both "Dropdown.face" and "Dropdown.image"
  // would fail here. Taking a component out of every template therefore means adding it to
  // NotPlaced and removing its fields from LeftEmpty.
  for (const auto& entry : LeftEmpty) {
    // Tests for the key and not its value, since a listed field that is bound but empty is present
    // with a zero, which is just what the table expects.
    if (!survey.mostEntries.contains(entry.first))
      ADD_FAILURE() << entry.first << " is not a bound field of a placed component";
  }
}

}  // namespace
