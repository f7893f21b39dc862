/*
    Opens and closes the editor of a real processor many times, the way the
    plug-in wrappers do (createEditorIfNeeded, then editorBeingDeleted before the
    editor is deleted), on the desktop, while an audio thread processes blocks,
    another thread automates every parameter and a third moves the real X
    pointer over the window, as another program on the display would. Each
    opening closes the editor in the middle of something (closing::scenarios,
    taken in turn): a drag, a bubble, a menu, a fade, a question. Every third
    opening of each draws through OpenGL: "VL-AccelerateGUI" is on in the global
    settings while that editor is made. Built with AddressSanitizer and its leak
    checks: a use after free, an overflow or a leak ends the run with a report.

    Usage: Driftwell2EditorStress [--cycles <n>] [--leak]
    With --leak the program leaks a block on purpose, to show that the leak check
    is armed and the suppressions leave our own leaks in view.
*/

#include "ClosingScenarios.h"
#include "PointerSweep.h"

#include <controls/ExternalOpener.h>
#include <core/DriftwellAudioProcessor.h>
#include <core/settings/ProductIdentity.h>
#include <editor/DriftwellAudioProcessorEditor.h>
#include <tools/xdisplay/XDisplay.h>

#include <OnScreenSupport.h>
#include <ScopedDataRoot.h>
#include <TestSupport.h>

#include <juce_opengl/juce_opengl.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <thread>
#include <utility>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int defaultRounds = 6;
    constexpr int openMs = 60;

    /** How long the framework gets to take in the pointer's last moves once it
        rests; how long a scenario is left running before every other close;
        how long the messages after a close are let through. */
    constexpr int settleMs = 15;
    constexpr int runningMs = 25;
    constexpr int afterCloseMs = 60;

    /** Every size the editor is given while it is open, one per opening of a
        scenario in turn: the smallest, the design size, one and a half and
        twice. */
    const juce::Rectangle<int> editorSizes[] { { 350, 170 }, { 700, 340 }, { 1050, 510 }, { 1400, 680 } };

    /** The framework loads Xlib when it opens the display, and Mesa its driver
        when the first OpenGL context is made; both are unloaded again when
        the display closes, before the leak check runs, and what they keep for
        the life of the process then shows as leaks of an unknown module. Kept
        loaded, the check can name them and the suppressions apply. */
    bool keepSystemLibrariesLoaded()
    {
        for (const auto* library : { "libX11.so.6", DRIFTWELL2_MESA_DRIVER })
        {
            if (dlopen (library, RTLD_NOW | RTLD_NODELETE) == nullptr)
            {
                std::fprintf (stderr, "cannot load %s: %s\n", library, dlerror());
                return false;
            }
        }

        return true;
    }

    /** Runs a step on a thread of its own until it is stopped. */
    class Worker
    {
    public:
        template <typename Step>
        explicit Worker (Step step)
            : thread (
                [this, step]() mutable {
                    while (! stopped)
                        step();
                })
        {
        }

        ~Worker() { stop(); }

        void stop()
        {
            stopped = true;

            if (thread.joinable())
                thread.join();
        }

    private:
        std::atomic<bool> stopped { false };
        std::thread thread;
    };

    /** Stands for the format wrapper's own component, which holds the editor
        in the host's window. */
    struct WrapperComponent : juce::Component
    {
        void childBoundsChanged (juce::Component* child) override { setSize (child->getWidth(), child->getHeight()); }
    };

    /** Switches OpenGL drawing for the editors made from now on, as the
        options menu does. */
    void setAccelerateGui (bool on)
    {
        ProductIdentity settings;
        settings.setGlobalBool ("VL-AccelerateGUI", on);
        settings.saveGlobalSettings();
    }

    /** The OpenGL context attached to the component or to one inside it. */
    juce::OpenGLContext* findAttachedContext (juce::Component& component)
    {
        if (auto* context = juce::OpenGLContext::getContextAttachedTo (component))
            return context;

        for (auto* child : component.getChildren())
            if (auto* context = findAttachedContext (*child))
                return context;

        return nullptr;
    }

    struct Counts
    {
        int openings = 0;
        int accelerated = 0; // openings with an OpenGL context attached
        int startedContexts = 0; // openings on which the context came up on the display
        int reopenings = 0; // openings made at once after a close

        /** By scenario: the closes, those whose scenario got under way, and
            those with it still under way at the close. */
        std::vector<int> closes = std::vector<int> (closing::scenarios().size());
        std::vector<int> started = std::vector<int> (closing::scenarios().size());
        std::vector<int> closesUnderWay = std::vector<int> (closing::scenarios().size());
    };

    /** What a host hears of the change gestures: each one begun must end, also
        when the editor closes in the middle of a drag. */
    struct GestureBalance : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++open; }
        void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { --open; }

        std::atomic<int> open { 0 };
    };

    /** Stands in for the browser and the file manager, which no item may open:
        the pointer only moves, and the scenarios choose nothing that opens. */
    struct CountingOpener : orrel::ExternalOpener
    {
        void openLink (const juce::URL&) override { ++opened; }
        void showFolder (const juce::File&) override { ++opened; }

        int opened = 0;
    };

    /** The parts of the run that every opening uses. */
    struct Run
    {
        DriftwellAudioProcessor& processor;
        PointerSweep& pointer;
        GestureBalance& gestures;
        Counts& counts;
    };

    /** The editor in its own window on the desktop, as a host's plug-in
        wrapper holds it. */
    class HostedEditor
    {
    public:
        explicit HostedEditor (DriftwellAudioProcessor& p)
            : processor (p)
            , editor (dynamic_cast<DriftwellAudioProcessorEditor*> (p.createEditorIfNeeded()))
        {
            if (editor == nullptr)
                return;

            wrapper.addAndMakeVisible (editor);
            onDesktop.emplace (wrapper);
        }

        ~HostedEditor() { close (false, {}); }

        bool isOpen() const { return editor != nullptr && processor.getActiveEditor() == editor; }
        DriftwellAudioProcessorEditor& getEditor() const { return *editor; }
        juce::Rectangle<int> getScreenBounds() const { return wrapper.getScreenBounds(); }

        /** Closes it the way a wrapper does: editorBeingDeleted, then the
            delete, while the wrapper's window is still on the desktop (the VST3
            wrapper on Linux) or after it has left it (on Windows). Whatever is
            given runs just before the delete. */
        void close (bool windowLeavesFirst, const std::function<void()>& beforeDelete)
        {
            if (editor == nullptr)
                return;

            if (windowLeavesFirst)
                onDesktop.reset();

            processor.editorBeingDeleted (editor);

            if (beforeDelete != nullptr)
                beforeDelete();

            delete std::exchange (editor, nullptr);
            onDesktop.reset();
        }

    private:
        DriftwellAudioProcessor& processor;
        DriftwellAudioProcessorEditor* editor;
        WrapperComponent wrapper;
        std::optional<testing_support::ScopedDesktopWindow> onDesktop;
    };

    /** One opening: the editor is made, shown, resized and drawn for a while
        with the pointer moving over it, then closed while the opening's
        scenario is under way. Each scenario's openings vary the size, OpenGL,
        how long it runs before the close, how the host closes, and whether the
        host opens the editor again at once. */
    bool openAndClose (const Run& run, int cycle)
    {
        const auto& scenarios = closing::scenarios();
        const auto index = (size_t) cycle % scenarios.size();
        const auto repetition = cycle / (int) scenarios.size();
        const auto& scenario = scenarios[index];
        const auto variant = repetition + (int) index;
        const bool accelerated = variant % 3 == 2;
        const bool windowLeavesFirst = (repetition / 2) % 2 == 1;
        const bool reopensAtOnce = repetition % 3 == 1;
        auto& processor = run.processor;
        auto& counts = run.counts;

        const auto failed = [cycle, &scenario] (const juce::String& what) {
            std::fprintf (stderr, "opening %d (%s): %s\n", cycle, scenario.name, what.toRawUTF8());
            return false;
        };

        setAccelerateGui (accelerated);
        HostedEditor hosted (processor);

        if (! hosted.isOpen())
            return failed ("no editor");

        auto& editor = hosted.getEditor();
        run.pointer.sweepOver (hosted.getScreenBounds());
        testing_support::pumpMessages (openMs / 2);
        const auto& size = editorSizes[(size_t) variant % std::size (editorSizes)];
        editor.setSize (size.getWidth(), size.getHeight());
        run.pointer.sweepOver (hosted.getScreenBounds());
        testing_support::pumpMessages (openMs / 2);

        // The editor draws through OpenGL exactly when the setting was on.
        auto* context = findAttachedContext (editor);
        const bool drewAsSet = (context != nullptr) == accelerated;

        if (context != nullptr)
        {
            ++counts.accelerated;

            if (context->getRawContext() != nullptr)
                ++counts.startedContexts;
        }

        // The scenario starts with the pointer out of its way, so that it
        // finds the window as it left it; then the pointer roams again.
        run.pointer.rest();
        testing_support::pumpMessages (settleMs);

        closing::Opening opening (processor, *editor.getWindow(), repetition);
        const auto underWay = scenario.start (opening);
        const bool started = underWay();

        run.pointer.sweepOver (hosted.getScreenBounds());
        testing_support::pumpMessages (repetition % 2 == 0 ? 0 : runningMs);

        ++counts.closes[index];

        if (started)
            ++counts.started[index];

        if (started && underWay())
            ++counts.closesUnderWay[index];

        hosted.close (windowLeavesFirst, [&opening] {
                          if (! opening.choiceBoxOutlivesTheWindow)
                              opening.choiceBox.reset(); });
        ++counts.openings;
        opening.choiceBox.reset();
        opening.mouse.reset();

        // Whatever the closing left queued runs now, while the pointer still
        // moves where the window was, or over a new window at once.
        if (reopensAtOnce)
        {
            HostedEditor again (processor);

            if (! again.isOpen())
                return failed ("no editor at once after the close");

            run.pointer.sweepOver (again.getScreenBounds());
            testing_support::pumpMessages (afterCloseMs);
            ++counts.reopenings;
        }
        else
        {
            testing_support::pumpMessages (afterCloseMs);
        }

        run.pointer.rest();

        if (opening.afterClose != nullptr)
            if (const auto error = opening.afterClose(); error.isNotEmpty())
                return failed (error);

        if (! drewAsSet)
            return failed (juce::String ("OpenGL ") + (accelerated ? "not attached" : "attached") + " with \"VL-AccelerateGUI\" " + (accelerated ? "on" : "off"));

        if (processor.getActiveEditor() != nullptr)
            return failed ("an active editor stayed behind");

        if (juce::ModalComponentManager::getInstance()->getNumModalComponents() != 0)
            return failed ("a modal component stayed behind");

        if (run.gestures.open != 0)
            return failed ("the host was left inside a change gesture");

        return true;
    }

    int runStress (int cycles)
    {
        std::unique_ptr<DriftwellAudioProcessor> processor (dynamic_cast<DriftwellAudioProcessor*> (createPluginFilter()));
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);
        closing::writePresets (*processor);

        PointerSweep pointer;

        if (! pointer.isAvailable())
        {
            std::fputs ("the X server has no XTest extension: nothing can move its pointer\n", stderr);
            return 1;
        }

        CountingOpener opener;
        const orrel::ScopedExternalOpener noBrowser (opener);
        GestureBalance gestures;
        processor->addListener (&gestures);

        std::atomic<int> blocks { 0 };
        Worker audio (
            [&processor, &blocks, buffer = juce::AudioBuffer<float> (2, blockSize), midi = juce::MidiBuffer(), random = juce::Random (3)]() mutable {
                for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (channel, i, random.nextFloat() - 0.5f);

                processor->processBlock (buffer, midi);
                ++blocks;
                std::this_thread::sleep_for (std::chrono::milliseconds (2));
            });

        Worker automation (
            [&processor, random = juce::Random (5)]() mutable {
                const auto& parameters = processor->getParameters();
                parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
            });

        Counts counts;
        const Run run { *processor, pointer, gestures, counts };
        int result = 0;

        for (int cycle = 0; cycle < cycles && result == 0; ++cycle)
            if (! openAndClose (run, cycle))
                result = 1;

        setAccelerateGui (false);

        automation.stop();
        audio.stop();
        processor->removeListener (&gestures);
        processor->releaseResources();

        if (result != 0)
            return result;

        std::printf ("the editor opened and closed %d times (and %d times more at once after a close) while %d blocks were processed and the pointer moved %d times; %d times with OpenGL, which came up %d times\n",
                     counts.openings,
                     counts.reopenings,
                     blocks.load(),
                     pointer.getMoves(),
                     counts.accelerated,
                     counts.startedContexts);

        for (size_t i = 0; i < counts.closes.size(); ++i)
            if (counts.closes[i] > 0)
                std::printf ("  %s: %d closes, %d after it got under way, %d with it still under way\n", closing::scenarios()[i].name, counts.closes[i], counts.started[i], counts.closesUnderWay[i]);

        // A scenario may miss its moment on a busy machine (a fade over before
        // it was looked at); one that never got under way tested nothing.
        for (size_t i = 0; i < counts.closes.size(); ++i)
        {
            if (counts.closes[i] > 0 && counts.started[i] == 0)
            {
                std::fprintf (stderr, "%s never got under way\n", closing::scenarios()[i].name);
                return 1;
            }
        }

        if (opener.opened > 0)
        {
            std::fprintf (stderr, "%d links or folders were opened\n", opener.opened);
            return 1;
        }

        if (counts.accelerated > 0 && counts.startedContexts == 0)
        {
            std::fputs ("no OpenGL context came up\n", stderr);
            return 1;
        }

        return 0;
    }
}

int main (int argc, char** argv)
{
    const juce::StringArray arguments (argv + 1, argc - 1);
    const auto cyclesAt = arguments.indexOf ("--cycles");
    const auto cycles = cyclesAt >= 0 ? arguments[cyclesAt + 1].getIntValue() : defaultRounds * (int) closing::scenarios().size();

    if (cycles < 1)
    {
        std::fputs ("Usage: Driftwell2EditorStress [--cycles <n>] [--leak]\n", stderr);
        return 2;
    }

    // The processor keeps its data in a temporary root, where notifications are
    // switched off before it is made: no network.
    const testing_support::ScopedDataRoot dataRoot;
    testing_support::switchNotificationsOff();

    // Before the framework first opens the display.
    if (! keepSystemLibrariesLoaded())
        return 1;

    xdisplay::prepareForWindows();

    int result = 0;
    {
        const juce::ScopedJuceInitialiser_GUI juce;

        if (! testing_support::hasDisplay())
        {
            std::fputs ("Driftwell2EditorStress needs an X display (run it under xvfb-run)\n", stderr);
            return 1;
        }

        result = runStress (cycles);
    }

    if (arguments.contains ("--leak"))
    {
        // Nothing keeps the block's address, so the check finds it lost.
        static void* volatile lost;
        lost = std::malloc (48);
        lost = nullptr;
        (void) lost;
    }

    return result;
}
