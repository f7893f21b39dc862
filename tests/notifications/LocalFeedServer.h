#pragma once

#include <ScopedDataRoot.h>

#include <juce_core/juce_core.h>

#include <optional>

namespace testing_support
{
    /** A small HTTP server on 127.0.0.1, on a port the system picks, that
        answers every request with the reply it was given and records what it
        was asked. It can also hold a connection open without answering, or
        send the headers and then stall, as a server that hangs would, and
        hold its replies back until the test lets them go.
    */
    class LocalFeedServer : private juce::Thread
    {
    public:
        enum class Behaviour
        {
            reply, // the status line, headers and body, then close
            silent, // read the request, then send nothing until the client closes
            stallAfterHeaders // the headers and part of the body, then the same
        };

        struct Request
        {
            juce::String method;
            juce::String path;
            juce::int64 bodyBytes = 0;
        };

        LocalFeedServer();
        ~LocalFeedServer() override;

        /** "http://127.0.0.1:port/" */
        juce::String getBaseUrl() const;

        void setReply (int status, const juce::MemoryBlock& body, Behaviour behaviour = Behaviour::reply);
        void setReply (int status, const juce::String& body, Behaviour behaviour = Behaviour::reply);

        /** The body is sent in full, but the headers promise more. */
        void setCutOffReply (const juce::String& body, int promisedBytes);

        juce::Array<Request> getRequests() const;

        /** Waits until the server has read the given number of requests. */
        bool waitForRequests (int count, int timeoutMs) const;

        /** From now on each request that has been read waits for
            releaseReplies before it is answered. */
        void holdReplies();
        void releaseReplies();

    private:
        void run() override;
        void serve (juce::StreamingSocket& connection);
        bool readRequest (juce::StreamingSocket& connection);
        void holdOpen (juce::StreamingSocket& connection);

        juce::StreamingSocket listener;

        juce::CriticalSection lock;
        int status = 200;
        juce::MemoryBlock body;
        int promisedBytes = -1;
        Behaviour behaviour = Behaviour::reply;
        juce::Array<Request> requests;

        /** Signalled while replies may go out. */
        juce::WaitableEvent repliesReleased { true };

        JUCE_DECLARE_NON_COPYABLE (LocalFeedServer)
    };

    /** Sets curl's proxy variables while it lives: no_proxy and NO_PROXY to
        one text, the proxy addresses for every protocol to the other. */
    class ScopedProxyVariables
    {
    public:
        ScopedProxyVariables (const juce::String& noProxy, const juce::String& proxy);

    private:
        std::optional<ScopedEnvironmentVariable> variables[8];

        JUCE_DECLARE_NON_COPYABLE (ScopedProxyVariables)
    };

    /** Keeps curl from sending requests through a proxy while it lives. */
    struct ScopedDirectConnections : ScopedProxyVariables
    {
        ScopedDirectConnections();
    };

    /** Sends every request curl makes to a proxy on 127.0.0.1 where nothing
        listens, so that a processor, which asks the maker's own server, reaches
        no network and gives up at once. */
    struct ScopedRefusingProxy : ScopedProxyVariables
    {
        ScopedRefusingProxy();
    };

    /** An address on 127.0.0.1 where nothing listens. */
    juce::String getRefusingBaseUrl();
}
