/*
    Opens and closes the editor of a real processor many times, the way the
    plug-in wrappers do (createEditorIfNeeded, then editorBeingDeleted before the
    editor is deleted), on the desktop, while an audio thread processes blocks and
    another thread automates every parameter. Every third opening draws through
    OpenGL: "VL-AccelerateGUI" is on in the global settings while that editor is
    made. Built with AddressSanitizer and its leak checks: a use after free, an
    overflow or a leak ends the run with a report.

    Usage: Driftwell2EditorStress [--cycles <n>] [--leak]
    With --leak the program leaks a block on purpose, to show that the leak check
    is armed and the suppressions leave our own leaks in view.
*/

#include <core/settings/ProductIdentity.h>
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
#include <thread>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int defaultCycles = 60;
    constexpr int openMs = 60;

    /** Every size the editor is given while it is open, one per opening in turn:
        the smallest, the design size, one and a half and twice. */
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
                [this, step]() mutable
                {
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
    };

    /** One opening: the editor is made, shown, resized and drawn for a while,
        then closed. */
    bool openAndClose (juce::AudioProcessor& processor, int cycle, bool accelerated, Counts& counts)
    {
        setAccelerateGui (accelerated);
        auto* editor = processor.createEditorIfNeeded();

        if (editor == nullptr || processor.getActiveEditor() != editor)
        {
            std::fprintf (stderr, "opening %d gave no editor\n", cycle);
            return false;
        }

        WrapperComponent wrapper;
        wrapper.addAndMakeVisible (editor);
        const testing_support::ScopedDesktopWindow window (wrapper);

        testing_support::pumpMessages (openMs / 2);
        const auto& size = editorSizes[(size_t) cycle % std::size (editorSizes)];
        editor->setSize (size.getWidth(), size.getHeight());
        testing_support::pumpMessages (openMs / 2);

        // The editor draws through OpenGL exactly when the setting was on.
        auto* context = findAttachedContext (*editor);
        const bool drewAsSet = (context != nullptr) == accelerated;

        if (context != nullptr)
        {
            ++counts.accelerated;

            if (context->getRawContext() != nullptr)
                ++counts.startedContexts;
        }

        processor.editorBeingDeleted (editor);
        delete editor;
        ++counts.openings;

        if (! drewAsSet)
        {
            std::fprintf (stderr, "opening %d: OpenGL %s with \"VL-AccelerateGUI\" %s\n", cycle, accelerated ? "not attached" : "attached", accelerated ? "on" : "off");
            return false;
        }

        if (processor.getActiveEditor() != nullptr)
        {
            std::fprintf (stderr, "opening %d left an active editor behind\n", cycle);
            return false;
        }

        return true;
    }

    int runStress (int cycles)
    {
        std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());
        processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
        processor->prepareToPlay (sampleRate, blockSize);

        std::atomic<int> blocks { 0 };
        Worker audio (
            [&processor, &blocks, buffer = juce::AudioBuffer<float> (2, blockSize), midi = juce::MidiBuffer(), random = juce::Random (3)]() mutable
            {
                for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (channel, i, random.nextFloat() - 0.5f);

                processor->processBlock (buffer, midi);
                ++blocks;
                std::this_thread::sleep_for (std::chrono::milliseconds (2));
            });

        Worker automation (
            [&processor, random = juce::Random (5)]() mutable
            {
                const auto& parameters = processor->getParameters();
                parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
            });

        Counts counts;

        for (int cycle = 0; cycle < cycles; ++cycle)
            if (! openAndClose (*processor, cycle, cycle % 3 == 2, counts))
                return 1;

        setAccelerateGui (false);

        automation.stop();
        audio.stop();
        processor->releaseResources();

        std::printf ("the editor opened and closed %d times while %d blocks were processed; %d times with OpenGL, which came up %d times\n",
                     counts.openings,
                     blocks.load(),
                     counts.accelerated,
                     counts.startedContexts);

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
    const auto cycles = cyclesAt >= 0 ? arguments[cyclesAt + 1].getIntValue() : defaultCycles;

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
