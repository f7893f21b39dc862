#include "FeedDownload.h"

#include <core/state/SafeXml.h>

namespace orrel
{
    FeedDownload::FeedDownload (juce::URL feedAddress)
        : address (std::move (feedAddress))
    {
    }

    FeedDownload::~FeedDownload() = default;

    std::optional<juce::String> FeedDownload::run()
    {
        juce::WebInputStream* request = nullptr;

        {
            const juce::ScopedLock sl (lock);

            if (cancelled)
                return {};

            // Built directly rather than through URL::createInputStream, which
            // returns only once the server has sent something: this way the
            // request exists before it connects, so cancel can reach it. With a
            // time-out set, curl also gives up on a server that goes silent.
            stream = std::make_unique<juce::WebInputStream> (address, true);
            stream->withConnectionTimeout (connectionTimeoutMs).withNumRedirectsToFollow (maxRedirects);
            request = stream.get();
        }

        auto reply = readReply (*request);

        const juce::ScopedLock sl (lock);
        stream.reset();

        if (cancelled)
            return {};

        return reply;
    }

    void FeedDownload::cancel()
    {
        const juce::ScopedLock sl (lock);
        cancelled = true;

        if (stream != nullptr)
            stream->cancel();
    }

    std::optional<juce::String> FeedDownload::readReply (juce::WebInputStream& request)
    {
        if (! request.connect (nullptr))
            return {};

        // curl hands error pages back like any other body.
        const auto status = request.getStatusCode();

        if (status < 200 || status > 299)
            return {};

        juce::MemoryBlock data;
        char buffer[4096];

        while (! request.isExhausted())
        {
            const auto room = (size_t) maxReplyBytes + 1 - data.getSize();
            const auto numRead = request.read (buffer, (int) juce::jmin (sizeof (buffer), room));

            if (numRead <= 0)
                break;

            data.append (buffer, (size_t) numRead);

            if (data.getSize() > (size_t) maxReplyBytes)
                return {};
        }

        // Set when the transfer broke off or was cancelled.
        if (request.isError())
            return {};

        return SafeXml::decodeText (data.getData(), data.getSize());
    }
}
