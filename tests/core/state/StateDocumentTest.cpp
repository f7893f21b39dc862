/*
 * Checks how a processor writes its state as an XML document and takes it back by three routes:
 * the host's binary block, preset files and the clipboard. Most tests give a source processor
 * known values, write its document, feed that to a fresh target and compare parameters, page and
 * preset path. The processors of one test share the fixture's data root, so a preset saved there
 * as Init.vlp shapes those made after it. A listener attached during a load checks the values sent
 * and the locking meanwhile. The clipboard tests skip themselves when DISPLAY is unset or empty.
 */
#include "ScopedDataRoot.h"
#include "TestSupport.h"

#include <core/Constants.h>
#include <core/state/SafeXml.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <set>
#include <thread>

namespace
{
    constexpr int numParameters = FloatParameter::numParameters;

    // Not-a-number fails here as well as the infinities, so a test using this catches a bad
    // conversion as well as a value outside 0 to 1.
    bool isNormalised (float value) { return std::isfinite (value) && value >= 0.0f && value <= 1.0f; }

    // Hears every parameter change as the host does: setValueNotifyingHost hands
    // the listeners the value as it was given, before the parameter limits it.
    struct ParameterWatcher : juce::AudioProcessorParameter::Listener
    {
        // The callback is stored before the constructor body registers the listener, so a change
        // arriving right after registration already finds it in place.
        ParameterWatcher (juce::AudioProcessor& p, std::function<void (int, float)> onChange)
            : processor (p)
            , changed (std::move (onChange))
        {
            for (auto* parameter : processor.getParameters())
                parameter->addListener (this);
        }

        // Unregisters from the same processor, which must therefore outlive the watcher. The tests
        // ensure this by declaring the watcher after the processor.
        ~ParameterWatcher() override
        {
            for (auto* parameter : processor.getParameters())
                parameter->removeListener (this);
        }

        // Runs inside the call that changes the parameter and on that call's thread, so the
        // callback sees the processor in the middle of a load, not after it.
        void parameterValueChanged (int index, float value) override { changed (index, value); }
        void parameterGestureChanged (int, bool) override {}

        juce::AudioProcessor& processor;
        const std::function<void (int, float)> changed;
    };

    // Each test gets a data root of its own, so an Init preset written by one
    // never reaches another test's processor.
    struct StateDocumentTest : ::testing::Test
    {
        StateDocumentTest() { testing_support::switchNotificationsOff(); }

        static std::unique_ptr<DriftwellAudioProcessor> makeProcessor() { return testing_support::makeProcessor(); }

        // The index must lie between 0 and numParameters - 1, because the pointer is dereferenced
        // unchecked. Tests also pass FloatParameter constants here, so the processor has to
        // register its parameters in that order.
        static juce::AudioProcessorParameter& parameter (DriftwellAudioProcessor& p, int index) { return *p.getParameters()[index]; }

        // A distinct value on every parameter, none of them a default.
        static float distinctValue (int index) { return 0.0371f + 0.0513f * (float) index; }

        // The 19 indices 0 to 18 give 0.0371 up to 0.0371 + 18 * 0.0513 = 0.9605, so each value
        // stays inside 0 to 1 and none needs limiting. A further parameter would get 1.0118 and
        // leave the range.
        static void setDistinctValues (DriftwellAudioProcessor& p)
        {
            for (int i = 0; i < numParameters; ++i)
                testing_support::setParameter (parameter (p, i), distinctValue (i));
        }

        static void setAll (DriftwellAudioProcessor& p, float value)
        {
            for (int i = 0; i < numParameters; ++i)
                testing_support::setParameter (parameter (p, i), value);
        }

        // Names the folder inside this test's own data root without creating it. A file called
        // Init.vlp in it is picked up by processors constructed later.
        juce::File presetsFolder() const { return root.folder.getChildFile ("Velmora/Presets/Driftwell2"); }

        // Wraps a document the way the framework does for a host. The text must be well-formed
        // XML, since the parse result is dereferenced at once; malformed input is built by hand in
        // the test that needs it.
        static juce::MemoryBlock hostBlock (const juce::String& text)
        {
            juce::MemoryBlock block;
            juce::AudioProcessor::copyXmlToBinary (*juce::parseXML (text), block);
            return block;
        }

        // As a fixture member it exists before the test body runs and is removed after it, so it
        // outlives the processors a test holds in local variables.
        testing_support::ScopedDataRoot root;
    };

    // The values are compared with exact equality, not a tolerance: a float written as text has to
    // come back as the same float.
    TEST_F (StateDocumentTest, HostStateRoundTripIsBitExact)
    {
        auto source = makeProcessor();
        setDistinctValues (*source);
        source->page = 1;
        // Switched on only in the source, so that the check on the restored processor can tell
        // whether the limiter setting travels with the host state. It does not.
        source->limiterEnabled = true;
        source->currentPresetPath.set ("/some/preset.vlp");

        juce::MemoryBlock block;
        source->getStateInformation (block);

        auto restored = makeProcessor();
        restored->setStateInformation (block.getData(), (int) block.getSize());

        for (int i = 0; i < numParameters; ++i)
            EXPECT_EQ (parameter (*restored, i).getValue(), distinctValue (i)) << i;

        EXPECT_EQ (restored->page.load(), 1);
        EXPECT_EQ (restored->currentPresetPath.get(), "/some/preset.vlp");
        EXPECT_FALSE (restored->limiterEnabled.load());
        EXPECT_FALSE (restored->isSuspended());
    }

    // The block is a 4-byte marker, a 4-byte little-endian text length, the text and a closing
    // zero byte. That makes 9 bytes around the text, hence the size minus 9 below.
    TEST_F (StateDocumentTest, HostStateBlockHoldsTheDocumentInTheFrameworkLayout)
    {
        auto processor = makeProcessor();
        processor->lockedParameterNames.set ({ "Rate L" }); // the window's list is not written

        juce::MemoryBlock block;
        processor->getStateInformation (block);

        const auto* bytes = static_cast<const char*> (block.getData());
        ASSERT_GT (block.getSize(), 9u);
        EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
        EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), block.getSize() - 9);
        EXPECT_EQ (bytes[block.getSize() - 1], 0);

        const auto xml = juce::AudioProcessor::getXmlFromBinary (block.getData(), (int) block.getSize());
        ASSERT_NE (xml, nullptr);
        EXPECT_EQ (xml->getTagName(), "Driftwell2_SETTINGS");

        // The attribute order is part of what is checked: the parameters first, left side before
        // right, then the settings. ParameterLock comes last and belongs to the host block alone;
        // the text of a saved preset file ends with Page.
        const juce::StringArray expectedOrder { "RateL", "DepthL", "PhaseL", "StagesL", "FeedbackL", "WaveformL", "InvertPhaseL", "SyncL", "RateR", "DepthR", "PhaseR", "StagesR", "FeedbackR", "WaveformR", "InvertPhaseR", "SyncR", "Dry", "Wet", "Bypass", "Version", "Limiter", "Preset", "Page", "ParameterLock" };
        ASSERT_EQ (xml->getNumAttributes(), expectedOrder.size());

        for (int i = 0; i < expectedOrder.size(); ++i)
            EXPECT_EQ (xml->getAttributeName (i), expectedOrder[i]);

        EXPECT_EQ (xml->getStringAttribute ("Version"), "2.1.1");
        EXPECT_EQ (xml->getStringAttribute ("ParameterLock"), "");
        EXPECT_EQ (xml->getStringAttribute ("Preset"), "Default");
    }

    // The lock list is one attribute with names separated by a vertical bar. Loading splits it
    // into lockedParameterNames, and the next save has to write back the same text.
    TEST_F (StateDocumentTest, HostStateCarriesThePresetAndTheLockText)
    {
        struct Case
        {
            const char* text;
            juce::StringArray expectedNames;
            const char* expectedPreset;
        };

        // An empty part between two bars stays as an empty name, so "a||b" gives three names,
        // while an empty text gives no names rather than one empty one. A readable document with a
        // foreign root tag still clears both the locks and the preset path.
        const Case cases[] {
            { R"(<Driftwell2_SETTINGS Preset="p.vlp" ParameterLock="Rate L|Depth R"/>)", { "Rate L", "Depth R" }, "p.vlp" },
            { R"(<Driftwell2_SETTINGS ParameterLock="a||b"/>)", { "a", "", "b" }, "" },
            { R"(<Driftwell2_SETTINGS ParameterLock=""/>)", {}, "" },
            { R"(<Foreign_SETTINGS DepthL="0.9"/>)", {}, "" },
        };

        for (const auto& c : cases)
        {
            auto processor = makeProcessor();
            // A lock set beforehand shows that loading replaces the list and does not add to it:
            // "Stages L" must be gone in all the cases, including those that bring no names.
            processor->lockedParameterNames.set ({ "Stages L" });
            const auto block = hostBlock (c.text);
            processor->setStateInformation (block.getData(), (int) block.getSize());

            EXPECT_EQ (processor->lockedParameterNames.get(), c.expectedNames) << c.text;
            EXPECT_EQ (processor->currentPresetPath.get(), c.expectedPreset) << c.text;

            juce::MemoryBlock saved;
            processor->getStateInformation (saved);
            const auto xml = juce::AudioProcessor::getXmlFromBinary (saved.getData(), (int) saved.getSize());
            // A missing attribute reads as an empty string on both sides, so the same comparison
            // also serves the document without ParameterLock.
            EXPECT_EQ (xml->getStringAttribute ("ParameterLock"), juce::parseXML (c.text)->getStringAttribute ("ParameterLock"));
        }
    }

    // Blocks that are no state at all, or that try to make the reader open files
    // or exhaust it: nothing may change.
    TEST_F (StateDocumentTest, UnusableHostStateChangesNothing)
    {
        // The file holds a valid parameter value on purpose. If the reader followed an external
        // entity to it, DepthL would become 0.9 instead of staying at its default of 0.5.
        const auto secret = root.folder.getChildFile ("secret.txt");
        secret.replaceWithText ("0.9");

        // Builds the marker and length by hand, so that text which is not valid XML, or which the
        // framework's own writer would not produce, can still be put into a block.
        auto withText = [] (const juce::String& text) {
            juce::MemoryBlock block;
            juce::MemoryOutputStream out (block, false);
            out.writeInt (0x21324356);
            out.writeInt ((int) text.getNumBytesAsUTF8());
            out << text;
            return block;
        };

        // Deep enough to exhaust the stack of a recursive parser, and under 1 MiB.
        const auto deep = juce::String::repeatedString ("<a>", 300000);

        const auto valid = hostBlock (R"(<Driftwell2_SETTINGS DepthL="0.9"/>)");
        juce::MemoryBlock lengthBeyondData (valid);
        // Keeps the 8 header bytes and 4 characters of text, while the length field still claims
        // the whole text.
        lengthBeyondData.setSize (12);

        juce::MemoryBlock badMagic (valid);
        // Flips the lowest bit of the first marker byte, 0x56 to 0x57, and leaves the rest of the
        // block valid, so the marker alone decides this case.
        static_cast<char*> (badMagic.getData())[0] ^= 1;

        // In order: no data, a marker without length or text, a wrong marker, a cut-off text,
        // plain words, an internal entity, an external entity, an external document type, extreme
        // nesting, and a text longer than SafeXml::maxBytes because its attribute value alone
        // fills that limit.
        const juce::MemoryBlock blocks[] {
            {},
            juce::MemoryBlock ("\x56\x43\x32\x21", 4),
            badMagic,
            lengthBeyondData,
            withText ("not xml"),
            withText (R"(<!DOCTYPE d [<!ENTITY e "0.9">]><Driftwell2_SETTINGS DepthL="&e;"/>)"),
            withText ("<!DOCTYPE d [<!ENTITY e SYSTEM \"" + secret.getFullPathName() + "\">]><Driftwell2_SETTINGS DepthL=\"&e;\"/>"),
            withText ("<!DOCTYPE d SYSTEM \"" + secret.getFullPathName() + "\"><Driftwell2_SETTINGS DepthL=\"&e;\"/>"),
            withText (deep),
            withText (R"(<Driftwell2_SETTINGS DepthL=")" + juce::String::repeatedString ("9", SafeXml::maxBytes) + R"("/>)"),
        };

        for (const auto& block : blocks)
        {
            auto processor = makeProcessor();
            // A recognisable path shows that the load stopped before touching anything. This
            // differs from a readable document with a foreign tag, which does clear the path.
            processor->currentPresetPath.set ("kept");
            processor->setStateInformation (block.getData(), (int) block.getSize());

            EXPECT_EQ (processor->depthParam[0]->getValue(), 0.5f);
            EXPECT_EQ (processor->currentPresetPath.get(), "kept");
        }
    }

    // Applying one attribute variant of a document in which every parameter is 0.6
    // to a processor whose parameters are all 0.3.
    TEST_F (StateDocumentTest, ApplyingADocument)
    {
        // A case changes one attribute and possibly the root tag, applies the result and looks at
        // a single parameter. The starting values make the outcomes distinct: 0.3 means the target
        // kept its own value, 0.5 that the default was used, and 0.6 that the document arrived
        // without the change.
        struct Case
        {
            const char* what;
            const char* tag;
            const char* attribute;
            const char* text; // nullptr removes the attribute
            // Passed on to applyStateXml. When true, as for a preset, bypass and locked parameters
            // keep their values; when false, the document sets them too.
            bool presetMode;
            // The name as shown to the user, with its space, unlike the attribute name: "Rate L"
            // locks the attribute RateL. nullptr means that nothing is locked.
            const char* lockedName;
            int probe;
            float expected;
        };

        // Values that are not finite as a float fall back to the default; 1e300 is a finite double
        // but too large for a float, so it belongs to them. Finite ones are limited instead, 1.5
        // to 1 and -0.5 to 0. Text without a number reads as 0, which is different from a missing
        // attribute, where the default applies.
        const Case cases[] {
            { "locked in preset mode", "Driftwell2_SETTINGS", "RateL", "0.9", true, "Rate L", FloatParameter::rateL, 0.3f },
            { "locked in full mode", "Driftwell2_SETTINGS", "RateL", "0.9", false, "Rate L", FloatParameter::rateL, 0.9f },
            { "lock names are exact", "Driftwell2_SETTINGS", "RateL", "0.9", true, "rate l", FloatParameter::rateL, 0.9f },
            { "bypass in preset mode", "Driftwell2_SETTINGS", "Bypass", "1", true, nullptr, FloatParameter::bypass, 0.3f },
            { "bypass in full mode", "Driftwell2_SETTINGS", "Bypass", "1", false, nullptr, FloatParameter::bypass, 1.0f },
            { "missing attribute", "Driftwell2_SETTINGS", "FeedbackR", nullptr, true, nullptr, FloatParameter::feedbackR, 0.5f },
            { "not a number", "Driftwell2_SETTINGS", "DepthL", "nan", false, nullptr, FloatParameter::depthL, 0.5f },
            { "infinite", "Driftwell2_SETTINGS", "DepthL", "inf", false, nullptr, FloatParameter::depthL, 0.5f },
            { "minus infinite", "Driftwell2_SETTINGS", "DepthL", "-inf", false, nullptr, FloatParameter::depthL, 0.5f },
            { "too large for a float", "Driftwell2_SETTINGS", "DepthL", "1e300", true, nullptr, FloatParameter::depthL, 0.5f },
            { "text reads as 0", "Driftwell2_SETTINGS", "DepthL", "abc", false, nullptr, FloatParameter::depthL, 0.0f },
            { "above range", "Driftwell2_SETTINGS", "DepthL", "1.5", false, nullptr, FloatParameter::depthL, 1.0f },
            { "below range", "Driftwell2_SETTINGS", "DepthL", "-0.5", false, nullptr, FloatParameter::depthL, 0.0f },
            { "lower-case tag", "driftwell2_settings", "DepthL", "0.9", false, nullptr, FloatParameter::depthL, 0.9f },
            { "foreign tag", "Other_SETTINGS", "DepthL", "0.9", false, nullptr, FloatParameter::depthL, 0.3f },
        };

        auto source = makeProcessor();
        setAll (*source, 0.6f);

        for (const auto& c : cases)
        {
            // Written anew for each case, because the tag and attribute edits below would
            // otherwise carry over into the next one.
            auto xml = source->createStateXml();
            xml->setTagName (c.tag);

            if (c.text != nullptr)
                xml->setAttribute (c.attribute, c.text);
            else
                xml->removeAttribute (c.attribute);

            auto target = makeProcessor();
            // Done before the watcher is attached, so that the watcher hears what the document
            // sends and not this preparation.
            setAll (*target, 0.3f);
            target->lockedParameterNames.set (c.lockedName != nullptr ? juce::StringArray { c.lockedName } : juce::StringArray());

            // The final value alone could not show an unlimited 1.5, since the parameter itself
            // limits what it stores. The listener gets the raw value, so limiting has to happen
            // before the value is sent.
            const ParameterWatcher host (*target, [&] (int index, float value) { EXPECT_TRUE (isNormalised (value)) << c.what << ": parameter " << index << " sent " << value; });
            target->applyStateXml (xml.get(), c.presetMode);

            EXPECT_FLOAT_EQ (parameter (*target, c.probe).getValue(), c.expected) << c.what;
            EXPECT_FALSE (target->isSuspended()) << c.what;
        }

        // A null document, the result of a failed parse, is accepted: it changes no value and must
        // not leave processing suspended.
        auto target = makeProcessor();
        setAll (*target, 0.3f);
        target->applyStateXml (nullptr, false);
        EXPECT_EQ (target->depthParam[0]->getValue(), 0.3f);
        EXPECT_FALSE (target->isSuspended());
    }

    // Whether another thread, as an audio thread would, gets the lock now.
    bool anotherThreadEnters (const juce::CriticalSection& lock)
    {
        // The attempt needs a thread of its own because juce::CriticalSection is re-entrant: a try
        // from the thread that already holds the lock would succeed and prove nothing.
        bool entered = false;
        const auto tryToEnter = [&] {
            // The try-lock is a temporary, so a lock it obtains is released again at the end of
            // this statement.
            entered = juce::CriticalSection::ScopedTryLockType (lock).isLocked();
        };
        std::thread audioThread (tryToEnter);
        // After the join the result can be read without further synchronisation.
        audioThread.join();
        return entered;
    }

    // No audio block may run on a half-applied document.
    TEST_F (StateDocumentTest, ApplyingHoldsTheCallbackLockWithProcessingSuspended)
    {
        auto source = makeProcessor();
        setDistinctValues (*source);
        const auto xml = source->createStateXml();

        auto target = makeProcessor();
        // Collects the indices heard, because the checks sit in a callback: without the count at
        // the end, the test would also pass if no parameter were ever sent.
        std::set<int> heard;

        // Called in the middle of applyStateXml, once the lock should be held and processing
        // suspended. Both are checked for each parameter, so releasing the lock between two
        // parameters would show.
        const auto checkWhileSet = [&] (int index, float) {
            heard.insert (index);
            EXPECT_TRUE (target->isSuspended()) << index;
            EXPECT_FALSE (anotherThreadEnters (target->getCallbackLock())) << index;
        };

        const ParameterWatcher watcher (*target, checkWhileSet);
        target->applyStateXml (xml.get(), false);
        EXPECT_EQ ((int) heard.size(), numParameters);
        EXPECT_TRUE (anotherThreadEnters (target->getCallbackLock())) << "released afterwards";
    }

    // Nor is a document written while an audio block runs.
    TEST_F (StateDocumentTest, WritingWaitsForTheCallbackLock)
    {
        auto processor = makeProcessor();
        // The first event tells the test that the lock is taken, the second lets the holder go. A
        // signal given before the other side waits is kept, so the timing of the threads cannot
        // lose one.
        juce::WaitableEvent held, release;
        std::atomic<bool> released { false }, written { false };
        bool writtenAfterRelease = false;

        const auto processBlockUntilReleased = [&] {
            const juce::ScopedLock lock (processor->getCallbackLock());
            held.signal();
            release.wait();
            // Set while the lock is still held, since the lock object goes out of scope after this
            // line. A writer that really waited can therefore only see true.
            released = true;
        };

        const auto writeDocument = [&] {
            processor->createStateXml();
            // Sampled straight after writing the document. This plain bool is read by the test
            // only after the writer has been joined.
            writtenAfterRelease = released;
            written = true;
        };

        std::thread audioThread (processBlockUntilReleased);
        // Without this wait the writer could start first, find the lock free and finish at once.
        held.wait();
        std::thread writer (writeDocument);

        // Time enough for a writer that does not wait to finish.
        juce::Thread::sleep (50);
        EXPECT_FALSE (written.load());

        release.signal();
        writer.join();
        audioThread.join();
        EXPECT_TRUE (writtenAfterRelease);
    }

    // Pages run from 0 to 2, and numbers outside are moved to the nearer end. A missing or
    // unreadable page gives 0, not the 2 that a fresh processor starts with and writes.
    TEST_F (StateDocumentTest, PageIsReadAndLimited)
    {
        const std::pair<const char*, int> cases[] { { "1", 1 }, { "0", 0 }, { "2", 2 }, { "7", 2 }, { "-3", 0 }, { nullptr, 0 }, { "x", 0 } };

        for (const auto& [text, expected] : cases)
        {
            auto processor = makeProcessor();
            auto xml = processor->createStateXml();

            if (text != nullptr)
                xml->setAttribute ("Page", text);
            else
                xml->removeAttribute ("Page");

            processor->applyStateXml (xml.get(), true);
            EXPECT_EQ (processor->page.load(), expected) << (text != nullptr ? text : "missing");
        }
    }

    // Compares the whole file, so line breaks, wrapping, attribute order and number format are all
    // fixed. Parameters are written as decimals, such as 0.0, and the settings as whole numbers or
    // text. The long digits of Dry and Wet are the float nearest 0.72.
    TEST_F (StateDocumentTest, PresetFileOfTheDefaultStateIsExactText)
    {
        auto processor = makeProcessor();
        const auto file = presetsFolder().getChildFile ("Default state.vlp");

        // An empty string means success; a failure returns the error text.
        EXPECT_EQ (processor->savePresetFile (file), "");
        EXPECT_EQ (file.loadFileAsString(),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                   "\r\n"
                   "<Driftwell2_SETTINGS RateL=\"0.25\" DepthL=\"0.5\" PhaseL=\"0.0\" StagesL=\"0.5\" FeedbackL=\"0.5\"\r\n"
                   "                     WaveformL=\"0.0\" InvertPhaseL=\"0.0\" SyncL=\"0.0\" RateR=\"0.25\" DepthR=\"0.5\"\r\n"
                   "                     PhaseR=\"0.0\" StagesR=\"0.5\" FeedbackR=\"0.5\" WaveformR=\"0.0\" InvertPhaseR=\"0.0\"\r\n"
                   "                     SyncR=\"0.0\" Dry=\"0.7200000286102295\" Wet=\"0.7200000286102295\"\r\n"
                   "                     Bypass=\"0.0\" Version=\"2.1.1\" Limiter=\"0\" Preset=\"Default\" Page=\"2\"/>\r\n");
    }

    TEST_F (StateDocumentTest, PresetRoundTripKeepsBypassAndLockedParameters)
    {
        auto source = makeProcessor();
        setDistinctValues (*source);
        // Differs from the fresh processor's page 2, so the check on the target shows that the
        // page came from the file.
        source->page = 0;
        const auto file = presetsFolder().getChildFile ("Sub folder/Round trip.vlp");
        ASSERT_EQ (source->savePresetFile (file), "");
        // Saving does not adopt the new file as the current preset; loading does.
        EXPECT_EQ (source->currentPresetPath.get(), "Default");

        auto target = makeProcessor();
        target->lockedParameterNames.set ({ "Wet" });
        target->loadPresetFile (file);

        for (int i = 0; i < numParameters; ++i)
        {
            // Two parameters keep the target's defaults for different reasons: bypass because
            // presets never set it, Wet because it is locked. Wet would otherwise change from
            // about 0.72 to 0.9092.
            const bool kept = i == FloatParameter::bypass || i == FloatParameter::wet;
            EXPECT_EQ (parameter (*target, i).getValue(), kept ? parameter (*target, i).getDefaultValue() : distinctValue (i)) << i;
        }

        EXPECT_EQ (target->page.load(), 0);
        EXPECT_EQ (target->currentPresetPath.get(), file.getFullPathName());
    }

    // The path is taken over even when the file is missing or unusable, while the parameters stay
    // as they were.
    TEST_F (StateDocumentTest, UnrecognisedPresetFileOnlySetsThePath)
    {
        const auto folder = presetsFolder();
        folder.createDirectory();

        struct Case
        {
            const char* name;
            const char* content; // nullptr: no file
        };

        // The document without an XML declaration is well-formed, and a host block accepts such
        // text, but a preset file has to begin with the declaration.
        const Case cases[] {
            { "missing.vlp", nullptr },
            { "empty.vlp", "" },
            { "no declaration.vlp", R"(<Driftwell2_SETTINGS DepthL="0.9"/>)" },
            { "broken.vlp", R"(<?xml version="1.0"?><Driftwell2_SETTINGS DepthL="0.9">)" },
            { "foreign.vlp", R"(<?xml version="1.0"?><Other DepthL="0.9"/>)" },
        };

        for (const auto& c : cases)
        {
            const auto file = folder.getChildFile (c.name);

            if (c.content != nullptr)
                file.replaceWithText (c.content);

            auto processor = makeProcessor();
            processor->loadPresetFile (file);

            EXPECT_EQ (processor->depthParam[0]->getValue(), 0.5f) << c.name;
            EXPECT_EQ (processor->currentPresetPath.get(), file.getFullPathName()) << c.name;
        }
    }

    TEST_F (StateDocumentTest, FailedSaveReportsTheError)
    {
        auto processor = makeProcessor();
        const auto folder = presetsFolder();

        // An earlier preset stands where the new one cannot be written: its
        // name leaves no room for the temporary file that the write goes through.
        const auto shortName = folder.getChildFile ("earlier.vlp");
        // 251 characters plus the 4 of ".vlp" make 255, the usual limit for one file name, so any
        // longer temporary name is refused.
        const auto earlier = folder.getChildFile (juce::String::repeatedString ("n", 251) + ".vlp");
        ASSERT_EQ (processor->savePresetFile (shortName), "");
        // The earlier preset is saved under a short name and then renamed, because saving under
        // the long name is the very step that fails.
        ASSERT_TRUE (shortName.moveFileTo (earlier));
        const auto earlierContent = earlier.loadFileAsString();
        // Changes the state so that a write which did go through would alter the file; with the
        // same values, the content comparison could not notice it.
        processor->depthParam[0]->setValue (0.125f);

        EXPECT_EQ (processor->savePresetFile (earlier), driftwell::presetSaveErrorText);
        EXPECT_TRUE (earlier.existsAsFile());
        EXPECT_EQ (earlier.loadFileAsString(), earlierContent);

        // A failed save leaves nothing behind where there was no file before.
        const auto fresh = folder.getChildFile (juce::String::repeatedString ("f", 251) + ".vlp");
        EXPECT_EQ (processor->savePresetFile (fresh), driftwell::presetSaveErrorText);
        EXPECT_FALSE (fresh.exists());

        const auto blockingFile = folder.getChildFile ("not a folder");
        // An ordinary file standing where the preset's folder should be makes it impossible to
        // create that folder.
        blockingFile.replaceWithText ("x");
        EXPECT_EQ (processor->savePresetFile (blockingFile.getChildFile ("preset.vlp")), driftwell::presetSaveErrorText);
    }

    TEST_F (StateDocumentTest, InitPresetGivesTheStartingValues)
    {
        // Made before Init.vlp exists, so it starts from the built-in defaults. The next processor
        // is constructed after the save and reads the file.
        auto source = makeProcessor();
        setDistinctValues (*source);
        const auto initFile = presetsFolder().getChildFile ("Init.vlp");
        ASSERT_EQ (source->savePresetFile (initFile), "");

        auto processor = makeProcessor();

        for (int i = 0; i < numParameters; ++i)
        {
            // The saved bypass value of 0.9605 is ignored, as in any preset load. The other values
            // become both the current value and the default, so resetting a parameter leads back
            // to the Init preset.
            const auto expected = i == FloatParameter::bypass ? 0.0f : distinctValue (i);
            EXPECT_EQ (parameter (*processor, i).getValue(), expected) << i;
            EXPECT_EQ (parameter (*processor, i).getDefaultValue(), expected) << i;
        }

        EXPECT_EQ (processor->currentPresetPath.get(), initFile.getFullPathName());
    }

    // An Init preset that cannot be used must leave the processor exactly as if
    // there were none: every built-in default, pushed into the engines.
    TEST_F (StateDocumentTest, UnusableInitPresetGivesTheBuiltInDefaults)
    {
        // nullptr stands for no file at all. The values of 0.9 in the last two would show up in
        // the checks if part of a refused file were applied.
        const char* const contents[] {
            nullptr,
            "",
            "garbage",
            R"(<?xml version="1.0"?><Driftwell2_SETTINGS DepthL="0.9">)",
            R"(<?xml version="1.0"?><Foreign DepthL="0.9" FeedbackL="0.9"/>)",
        };

        for (const auto* content : contents)
        {
            const auto initFile = presetsFolder().getChildFile ("Init.vlp");
            // Removes what the previous round wrote, so that the absent case really has no file.
            initFile.deleteFile();

            if (content != nullptr)
                initFile.replaceWithText (content);

            const DriftwellAudioProcessor processor;
            const auto what = content != nullptr ? content : "absent";

            EXPECT_EQ (processor.depthParam[0]->getValue(), 0.5f) << what;
            EXPECT_EQ (processor.depthParam[0]->getDefaultValue(), 0.5f) << what;
            // The engines hold converted values: a depth of 0.5 becomes its square root, about
            // 0.7071, and a feedback of 0.5 is the middle of its range and becomes 0. Checking the
            // targets shows that the defaults reached the engines and not just the parameters.
            EXPECT_EQ (processor.linkedEngine.getDepthTarget (0), std::sqrt (0.5f)) << what;
            EXPECT_EQ (processor.dualEngine.getDepthTarget (1), std::sqrt (0.5f)) << what;
            EXPECT_NEAR (processor.linkedEngine.getFeedbackTarget (0), 0.0f, 1e-6f) << what;
            // An unusable file still gives its path to the processor; the name "Default" appears
            // only when there is no file.
            EXPECT_EQ (processor.currentPresetPath.get(), content != nullptr ? initFile.getFullPathName() : "Default") << what;
        }
    }

    // The system clipboard needs a display; the clipboard test entry runs these
    // under a virtual one.
    struct ClipboardTest : StateDocumentTest
    {
        // A skip issued here keeps the test body from running, so the clipboard is not touched
        // without a display.
        void SetUp() override
        {
            if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
                GTEST_SKIP() << "no display for the system clipboard";
        }
    };

    TEST_F (ClipboardTest, RoundTripSetsEveryParameterAndIgnoresPresetAndLocks)
    {
        auto source = makeProcessor();
        setDistinctValues (*source);
        source->page = 1;
        source->currentPresetPath.set ("copied.vlp");
        source->copyStateToClipboard();

        // The document as text, as another instance or a text editor gets it:
        // each value with the digits that give back the same float.
        const char* expected = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n"
                               "<Driftwell2_SETTINGS RateL=\"0.03709999844431877\" DepthL=\"0.08839999884366989\" PhaseL=\"0.1396999955177307\"\r\n"
                               "                     StagesL=\"0.1909999996423721\" FeedbackL=\"0.2423000037670135\" WaveformL=\"0.2935999929904938\"\r\n"
                               "                     InvertPhaseL=\"0.344899982213974\" SyncL=\"0.3962000012397766\" RateR=\"0.4474999904632568\"\r\n"
                               "                     DepthR=\"0.4987999796867371\" PhaseR=\"0.5501000285148621\" StagesR=\"0.6014000177383423\"\r\n"
                               "                     FeedbackR=\"0.6527000069618225\" WaveformR=\"0.7039999961853027\"\r\n"
                               "                     InvertPhaseR=\"0.7553000450134277\" SyncR=\"0.806600034236908\" Dry=\"0.8579000234603882\"\r\n"
                               "                     Wet=\"0.9092000126838684\" Bypass=\"0.9605000019073486\" Version=\"2.1.1\"\r\n"
                               "                     Limiter=\"0\" Preset=\"copied.vlp\" Page=\"1\"/>\r\n";
        EXPECT_EQ (juce::SystemClipboard::getTextFromClipboard(), expected);

        auto target = makeProcessor();
        // Pasting works like a full load, not like a preset: the locked rate and the bypass value
        // are both overwritten by the loop's expected values.
        target->lockedParameterNames.set ({ "Rate L" });
        target->pasteStateFromClipboard();

        for (int i = 0; i < numParameters; ++i)
            EXPECT_EQ (parameter (*target, i).getValue(), distinctValue (i)) << i;

        EXPECT_EQ (target->page.load(), 1);
        // The text names copied.vlp, but a paste takes the page and parameters and leaves the
        // target's own preset path.
        EXPECT_EQ (target->currentPresetPath.get(), "Default");
    }

    TEST_F (ClipboardTest, ForeignTextChangesNothing)
    {
        // Covers an empty clipboard text, text that is not XML, and XML with a foreign root tag.
        for (const char* text : { "", "plain words", R"(<Other DepthL="0.9"/>)" })
        {
            juce::SystemClipboard::copyTextToClipboard (text);
            auto processor = makeProcessor();
            processor->pasteStateFromClipboard();
            EXPECT_EQ (processor->depthParam[0]->getValue(), 0.5f) << text;
        }
    }
}
