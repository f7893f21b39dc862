#include "ExternalOpener.h"

#include <juce_events/juce_events.h>

namespace orrel
{
    namespace
    {
#if JUCE_LINUX || JUCE_BSD
        // Holds the openers it started until they have ended, and collects their
        // exit status, so that none is left behind as a zombie process. Browsers
        // may keep xdg-open running for as long as they are open.
        class StartedProcesses : private juce::Timer
            , public juce::DeletedAtShutdown
        {
        public:
            ~StartedProcesses() override
            {
                stopTimer();
                clearSingletonInstance();
            }

            void start (const juce::StringArray& command)
            {
                auto process = std::make_unique<juce::ChildProcess>();

                if (! process->start (command, 0))
                    return;

                running.add (process.release());
                startTimer (checkIntervalMs);
            }

            JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (StartedProcesses)

        private:
            static constexpr int checkIntervalMs = 250;

            // isRunning collects the exit status of a process that has ended.
            void timerCallback() override
            {
                for (int i = running.size(); --i >= 0;)
                    if (! running.getUnchecked (i)->isRunning())
                        running.remove (i);

                if (running.isEmpty())
                    stopTimer();
            }

            juce::OwnedArray<juce::ChildProcess> running;
        };

        JUCE_IMPLEMENT_SINGLETON (StartedProcesses)

        void startSystemOpener (const juce::String& target)
        {
            const auto command = getSystemOpenCommand (target);

            if (! command.isEmpty())
                StartedProcesses::getInstance()->start (command);
        }
#endif

        class SystemOpener : public ExternalOpener
        {
        public:
            void openLink (const juce::URL& link) override
            {
#if JUCE_LINUX || JUCE_BSD
                // The framework would run the address through a shell.
                startSystemOpener (link.toString (true));
#else
                link.launchInDefaultBrowser();
#endif
            }

            void showFolder (const juce::File& folder) override
            {
#if JUCE_LINUX || JUCE_BSD
                // xdg-open has no way to select an item in its parent, so the
                // folder itself is opened.
                startSystemOpener (folder.getFullPathName());
#else
                folder.revealToUser();
#endif
            }
        };

        SystemOpener systemOpener;
        ExternalOpener* currentOpener = &systemOpener;
    }

    ExternalOpener& getExternalOpener()
    {
        return *currentOpener;
    }

    ExternalOpener& getSystemOpener()
    {
        return systemOpener;
    }

    ScopedExternalOpener::ScopedExternalOpener (ExternalOpener& replacement)
        : previous (currentOpener)
    {
        currentOpener = &replacement;
    }

    ScopedExternalOpener::~ScopedExternalOpener()
    {
        currentOpener = previous;
    }

    juce::StringArray getSystemOpenCommand (const juce::String& target)
    {
        if (target.isEmpty() || target.startsWithChar ('-'))
            return {};

        return { "xdg-open", target };
    }
}
