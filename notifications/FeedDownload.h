#pragma once

#include <juce_core/juce_core.h>

#include <memory>
#include <optional>

namespace orrel
{
    /** One HTTP POST to the feed's address, run on the calling thread and
        stoppable from any other.

        The reply is outside input: it counts only when it came with a status of
        200 to 299, arrived whole, holds at most maxReplyBytes and is readable
        text. Anything else (no connection, an error page, a reply cut off,
        cancelled or too long) gives nothing.
    */
    class FeedDownload
    {
    public:
        static constexpr int maxReplyBytes = 64 * 1024;
        static constexpr int connectionTimeoutMs = 10000;
        static constexpr int maxRedirects = 5;

        explicit FeedDownload (juce::URL address);
        ~FeedDownload();

        /** Sends the request and waits for the whole reply. */
        std::optional<juce::String> run();

        /** Ends a request that is running, and keeps any later one from starting. */
        void cancel();

    private:
        std::optional<juce::String> readReply (juce::WebInputStream& request);

        const juce::URL address;

        juce::CriticalSection lock;
        std::unique_ptr<juce::WebInputStream> stream;
        bool cancelled = false;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FeedDownload)
    };
}
