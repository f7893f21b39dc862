/*
 * Opens and closes a plug-in's editor a number of times while one background thread feeds the
 * plug-in noise and another changes its parameters. The calling thread acts as the message thread:
 * it loads and prepares the plug-in, starts the two threads, then dispatches messages for as long
 * as each editor stays open. The plug-in instance is shared by all three threads, so it must be
 * prepared before the others start and released after they have stopped. The last cycle can save a
 * picture of the window, and a summary is printed at the end.
 */
#include "HostCommands.h"
#include "HostedPlugin.h"

#include <tools/xdisplay/XDisplay.h>

#include <iostream>

namespace
{
    constexpr double sampleRate = 48000.0;
    // At 48000 Hz a block of 512 samples lasts about 10.7 ms, which showEditor rounds to a period
    // of 11 ms for the audio thread.
    constexpr int blockSize = 512;
    constexpr int numChannels = 2;
    constexpr int automationPeriodMs = 3;

    /** Time for a new editor to be embedded and draw before it is resized. */
    constexpr int settleMs = 200;

    /** A thread that does a step, waits and does it again until it is stopped. */
    class RepeatingThread : public juce::Thread
    {
    public:
        RepeatingThread (const juce::String& name, int periodMs, std::function<void()> stepToRepeat)
            : juce::Thread (name)
            , period (periodMs)
            , step (std::move (stepToRepeat))
        {
        }

        // The thread has to end here, before the members are destroyed, because run still uses the
        // step and the counter.
        ~RepeatingThread() override { stopThread (10000); }

        void run() override
        {
            while (! threadShouldExit())
            {
                step();
                ++steps;
                // The pause follows the step, so a round takes the step's own time plus the
                // period. Unlike a plain sleep, wait is cut short when stopThread signals the
                // thread.
                wait (period);
            }
        }

        // Written by this thread and read from the message thread for the summary, hence atomic.
        std::atomic<int> steps { 0 };

    private:
        const int period;
        const std::function<void()> step;
    };

    /** One block of the host's audio: noise through the plug-in. */
    std::function<void()> processNoise (juce::AudioPluginInstance& plugin)
    {
        // The function owns its buffer, MIDI and generator, which live on from call to call, but
        // holds the plug-in by reference, so the plug-in must outlive it. The fixed seed gives the
        // same noise in each run, with samples between -0.25 and 0.25.
        return [&plugin, buffer = juce::AudioBuffer<float> (numChannels, blockSize), midi = juce::MidiBuffer(), noise = juce::Random (7)]() mutable {
            for (int channel = 0; channel < numChannels; ++channel)
                for (int i = 0; i < blockSize; ++i)
                    buffer.setSample (channel, i, 0.25f * (2.0f * noise.nextFloat() - 1.0f));

            plugin.processBlock (buffer, midi);
            // Events the plug-in put into the buffer would otherwise be fed back to it with the
            // next block.
            midi.clear();
        };
    }

    /** One step of automation: the next parameter to a random value. */
    std::function<void()> automateParameters (juce::AudioPluginInstance& plugin)
    {
        return [&plugin, index = 0, random = juce::Random (11)]() mutable {
            const auto& parameters = plugin.getParameters();

            // Without parameters the remainder below would divide by zero.
            if (parameters.isEmpty())
                return;

            // The index moves on before it is used, so three parameters are changed in the order
            // 1, 2, 0, 1 and so on.
            index = (index + 1) % parameters.size();
            parameters[index]->setValue (random.nextFloat());
        };
    }

    /** A top-level window that holds the plug-in's editor and keeps the
        editor's size, as a host's plug-in window does. Deleting it deletes the
        editor inside it. */
    class HostWindow : public juce::Component
        , private juce::ComponentListener
    {
    public:
        explicit HostWindow (std::unique_ptr<juce::AudioProcessorEditor> e)
            : editor (std::move (e))
        {
            // An opaque component must cover its whole area, which paint does by filling it with
            // black.
            setOpaque (true);
            addAndMakeVisible (*editor);
            editor->setTopLeftPosition (0, 0);
            setSize (editor->getWidth(), editor->getHeight());
            // Listening starts after the first placement, so the callback sees later changes of
            // size and not the set-up above.
            editor->addComponentListener (this);
            addToDesktop (0);
            setVisible (true);
        }

        ~HostWindow() override
        {
            // The editor must not call back into a window that is being destroyed, so the listener
            // goes before the editor does.
            editor->removeComponentListener (this);
            editor.reset();
        }

        juce::AudioProcessorEditor& getEditor() const { return *editor; }

        void paint (juce::Graphics& g) override { g.fillAll (juce::Colours::black); }

    private:
        void componentMovedOrResized (juce::Component&, bool, bool wasResized) override
        {
            // Follows a size set by openEditor as well as one the plug-in's editor chooses itself;
            // plain moves are ignored.
            if (wasResized)
                setSize (editor->getWidth(), editor->getHeight());
        }

        std::unique_ptr<juce::AudioProcessorEditor> editor;

        JUCE_DECLARE_NON_COPYABLE (HostWindow)
    };

    void runMessages (double seconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (juce::roundToInt (seconds * 1000.0));
    }

    juce::Result writeScreenshot (const HostWindow& window, const juce::File& file)
    {
        auto* peer = window.getPeer();

        if (peer == nullptr)
            return juce::Result::fail ("the editor's window is not on the screen");

        xdisplay::Capture capture;
        std::string error;

        // The peer gives its X window id as a pointer-sized handle, so it is turned back into an
        // integer before the capture.
        if (! xdisplay::captureWindow ((unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle(), capture, error))
            return juce::Result::fail ("cannot capture the editor's window: " + juce::String (error));

        juce::Image image (juce::Image::RGB, capture.width, capture.height, false);
        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);

        // The captured pixels lie row by row: in a capture 800 wide, the pixel at x 3, y 2 has
        // index 1603. Each pixel is written, which is why the image could be created without
        // clearing it.
        for (int y = 0; y < capture.height; ++y)
            for (int x = 0; x < capture.width; ++x)
                pixels.setPixelColour (x, y, juce::Colour (capture.pixels[(size_t) y * (size_t) capture.width + (size_t) x]));

        const juce::TemporaryFile temporary (file);
        {
            // The inner scope closes the stream before the finished file replaces the target. If
            // writing fails, the target is left as it was and the temporary file is deleted on
            // return.
            juce::FileOutputStream stream (temporary.getFile());

            if (! stream.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, stream))
                return juce::Result::fail ("cannot write " + file.getFullPathName());
        }

        if (! temporary.overwriteTargetFileWithTemporary())
            return juce::Result::fail ("cannot write " + file.getFullPathName());

        return juce::Result::ok();
    }

    /** Opens the editor once, keeps it open for the given time and closes it;
        the screenshot, when asked for, is taken just before it closes. */
    juce::Result openEditor (juce::AudioPluginInstance& instance, const HostOptions& options, bool last, juce::Rectangle<int>& shownBounds)
    {
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance.createEditorIfNeeded());

        if (editor == nullptr)
            return juce::Result::fail ("the plug-in gave no editor");

        // The window takes over the editor and is local, so each return below closes the window
        // and deletes the editor while the plug-in lives on for the next cycle.
        HostWindow window (std::move (editor));
        auto remaining = options.editorSeconds;

        if (options.editorSize)
        {
            // The settling time is part of the requested time, not added to it: 2 s becomes 0.2 s
            // before the resize and 1.8 s after it, and 0.1 s is spent wholly before it.
            const auto settle = juce::jmin (remaining, settleMs / 1000.0);
            runMessages (settle);
            remaining -= settle;
            window.getEditor().setSize (options.editorSize->width, options.editorSize->height);
        }

        runMessages (remaining);
        // Read after the messages have run, so it shows the size the editor ended up with, which
        // may differ from the requested one.
        shownBounds = window.getBounds();

        if (last && options.screenshot)
            return writeScreenshot (window, *options.screenshot);

        return juce::Result::ok();
    }
}

namespace host_commands
{
    juce::Result showEditor (const HostOptions& options)
    {
        // main has readied the display before the framework opened it.
        if (! xdisplay::prepareForWindows() || juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
            return juce::Result::fail ("the editor needs an X display (try xvfb-run)");

        HostedPlugin plugin;

        if (const auto result = plugin.load (options.plugin, sampleRate, blockSize); result.failed())
            return result;

        auto& instance = plugin.getInstance();

        if (! instance.hasEditor())
            return juce::Result::fail ("the plug-in has no editor");

        // Two channels each way match the two-channel buffer that processNoise hands to the
        // plug-in.
        juce::AudioProcessor::BusesLayout stereo;
        stereo.inputBuses.add (juce::AudioChannelSet::stereo());
        stereo.outputBuses.add (juce::AudioChannelSet::stereo());

        if (! instance.setBusesLayout (stereo))
            return juce::Result::fail ("the plug-in does not take a stereo input and output");

        instance.prepareToPlay (sampleRate, blockSize);

        auto result = juce::Result::ok();
        juce::Rectangle<int> shownBounds;
        // Audio at the pace of a real device, and automation from a thread that is
        // neither the audio nor the message thread.
        RepeatingThread audio ("Audio", juce::roundToInt (1000.0 * blockSize / sampleRate), processNoise (instance));
        // Both threads are declared after the plug-in, so on any way out they are destroyed, and
        // thereby stopped, before it.
        RepeatingThread automation ("Automation", automationPeriodMs, automateParameters (instance));
        audio.startThread (juce::Thread::Priority::high);

        if (options.automation)
            automation.startThread();

        // The first failure ends the loop. The flag for the last cycle is true just once, so a
        // screenshot is taken after the final opening and not in each cycle.
        for (int cycle = 1; cycle <= options.cycles && result.wasOk(); ++cycle)
            result = openEditor (instance, options, cycle == options.cycles, shownBounds);

        // Both threads call into the plug-in and must be finished before its resources are
        // released, also when a cycle has failed. Stopping the automation thread does nothing if
        // it was not started.
        automation.stopThread (10000);
        audio.stopThread (10000);
        instance.releaseResources();

        if (result.failed())
            return result;

        std::cout << "editor opened " << options.cycles << (options.cycles == 1 ? " time" : " times")
                  << ", last shown at " << shownBounds.getWidth() << " x " << shownBounds.getHeight() << "; "
                  << audio.steps.load() << " blocks processed, " << automation.steps.load() << " parameter changes\n";

        if (options.screenshot)
            std::cout << "screenshot: " << options.screenshot->getFullPathName() << '\n';

        std::cout << std::flush;
        return juce::Result::ok();
    }
}
