/*
 * A single background thread accepts one connection at a time, reads and records its request,
 * waits until replies are released and then answers. Tests set the reply and read the recorded
 * requests from their own thread, and one lock guards both. The scoped classes at the end set
 * proxy variables that decide whether curl goes straight to a server or to a port that refuses it.
 */
#include "LocalFeedServer.h"

namespace testing_support
{
    namespace
    {
        constexpr int pollMs = 10;
        constexpr int requestTimeoutMs = 2000;

        // A short write counts as a failure. With no bytes to send it succeeds without touching
        // the socket.
        bool writeAll (juce::StreamingSocket& connection, const void* data, size_t numBytes)
        {
            return numBytes == 0 || connection.write (data, (int) numBytes) == (int) numBytes;
        }

        juce::String reasonFor (int status)
        {
            return status >= 200 && status < 300 ? "OK" : "Not OK";
        }
    }

    LocalFeedServer::LocalFeedServer()
        : juce::Thread ("LocalFeedServer")
    {
        // Port 0 lets the system choose. The listener is bound before the thread starts, so
        // getBaseUrl gives the real port as soon as the constructor returns.
        const bool listening = listener.createListener (0, "127.0.0.1");
        jassert (listening);
        juce::ignoreUnused (listening);
        // The event is reset by hand, so this one signal lets every reply through until
        // holdReplies.
        repliesReleased.signal();
        startThread();
    }

    LocalFeedServer::~LocalFeedServer()
    {
        // The thread polls its exit flag in every loop, so it ends soon after being asked. The
        // listener is closed last because the thread uses it until then.
        releaseReplies();
        stopThread (5000);
        listener.close();
    }

    juce::String LocalFeedServer::getBaseUrl() const
    {
        return "http://127.0.0.1:" + juce::String (listener.getBoundPort()) + "/";
    }

    void LocalFeedServer::setReply (int newStatus, const juce::MemoryBlock& newBody, Behaviour newBehaviour)
    {
        const juce::ScopedLock sl (lock);
        status = newStatus;
        body = newBody;
        // -1 means that Content-Length follows the body's size, so a plain reply undoes an earlier
        // cut-off one.
        promisedBytes = -1;
        behaviour = newBehaviour;
    }

    void LocalFeedServer::setReply (int newStatus, const juce::String& newBody, Behaviour newBehaviour)
    {
        setReply (newStatus, juce::MemoryBlock (newBody.toRawUTF8(), newBody.getNumBytesAsUTF8()), newBehaviour);
    }

    void LocalFeedServer::setCutOffReply (const juce::String& newBody, int newPromisedBytes)
    {
        // This resets promisedBytes, so the new promise has to be stored after it.
        setReply (200, newBody);
        const juce::ScopedLock sl (lock);
        promisedBytes = newPromisedBytes;
    }

    juce::Array<LocalFeedServer::Request> LocalFeedServer::getRequests() const
    {
        const juce::ScopedLock sl (lock);
        return requests;
    }

    // Counts all requests since the server was made, not since this call. A request is recorded
    // before its reply is released, so this can return true while replies are held.
    bool LocalFeedServer::waitForRequests (int count, int timeoutMs) const
    {
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

        while (getRequests().size() < count)
        {
            if (juce::Time::getMillisecondCounter() > end)
                return false;

            juce::Thread::sleep (pollMs);
        }

        return true;
    }

    void LocalFeedServer::holdReplies()
    {
        repliesReleased.reset();
    }

    void LocalFeedServer::releaseReplies()
    {
        repliesReleased.signal();
    }

    void LocalFeedServer::run()
    {
        while (! threadShouldExit())
        {
            // The short wait lets the thread notice a request to exit, which a blocking accept
            // would not.
            if (listener.waitUntilReady (true, pollMs) != 1)
                continue;

            if (std::unique_ptr<juce::StreamingSocket> connection { listener.waitForNextConnection() })
                serve (*connection);
        }
    }

    // The caller owns the connection and closes it when this returns. For a cut-off reply, that
    // close is what ends the body before its promised length.
    void LocalFeedServer::serve (juce::StreamingSocket& connection)
    {
        if (! readRequest (connection))
            return;

        while (! repliesReleased.wait (pollMs))
            if (threadShouldExit())
                return;

        int replyStatus;
        juce::MemoryBlock replyBody;
        juce::int64 length;
        Behaviour replyBehaviour;

        {
            // Copying under the lock gives one consistent reply and leaves the lock free while the
            // socket is written, so tests can set the next reply meanwhile.
            const juce::ScopedLock sl (lock);
            replyStatus = status;
            replyBody = body;
            replyBehaviour = behaviour;
            length = promisedBytes >= 0 ? promisedBytes : (juce::int64) body.getSize();
        }

        if (replyBehaviour == Behaviour::silent)
        {
            holdOpen (connection);
            return;
        }

        // A stalling server promises more than it sends.
        if (replyBehaviour == Behaviour::stallAfterHeaders)
            length = length * 2 + 1;

        // When stalling, a body of 10 bytes is announced as 21 and an empty one as 1, so the
        // client is left waiting in both cases.
        const auto headers = "HTTP/1.1 " + juce::String (replyStatus) + " " + reasonFor (replyStatus) + "\r\n"
                             + "Content-Type: text/xml\r\n"
                             + "Content-Length: " + juce::String (length) + "\r\n"
                             + "Connection: close\r\n\r\n";

        if (writeAll (connection, headers.toRawUTF8(), headers.getNumBytesAsUTF8()))
            writeAll (connection, replyBody.getData(), replyBody.getSize());

        if (replyBehaviour == Behaviour::stallAfterHeaders)
            holdOpen (connection);
    }

    // Reads the request line, the headers and as much body as they announce.
    bool LocalFeedServer::readRequest (juce::StreamingSocket& connection)
    {
        juce::MemoryBlock received;
        const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) requestTimeoutMs;
        Request request;
        int headerEnd = -1;
        juce::int64 contentLength = 0;

        while (juce::Time::getMillisecondCounter() < end && ! threadShouldExit())
        {
            // Headers of 120 bytes with a Content-Length of 30 are complete at 150 bytes. Without
            // that header the request ends at the blank line.
            if (headerEnd >= 0 && (juce::int64) received.getSize() >= headerEnd + contentLength)
                break;

            if (connection.waitUntilReady (true, pollMs) != 1)
                continue;

            char buffer[1024];
            const auto numRead = connection.read (buffer, (int) sizeof (buffer), false);

            // The client closed or the read failed before the request was complete, so it is
            // neither recorded nor answered.
            if (numRead <= 0)
                return false;

            received.append (buffer, (size_t) numRead);

            if (headerEnd < 0)
            {
                // Searches everything received so far, because the blank line can be split between
                // two reads.
                const auto text = received.toString();
                const auto found = text.indexOf ("\r\n\r\n");

                if (found >= 0)
                {
                    headerEnd = found + 4;
                    const auto lines = juce::StringArray::fromLines (text.substring (0, found));
                    const auto requestLine = juce::StringArray::fromTokens (lines[0], " ", {});
                    request.method = requestLine[0];
                    request.path = requestLine[1];

                    for (const auto& line : lines)
                        if (line.startsWithIgnoreCase ("Content-Length:"))
                            contentLength = line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue();
                }
            }
        }

        if (headerEnd < 0)
            return false;

        // If time ran out during the body, the request is still recorded, with the bytes that did
        // arrive.
        request.bodyBytes = (juce::int64) received.getSize() - headerEnd;

        const juce::ScopedLock sl (lock);
        requests.add (request);
        return true;
    }

    // Until the client gives up and closes the connection.
    void LocalFeedServer::holdOpen (juce::StreamingSocket& connection)
    {
        // Anything more the client sends is thrown away. No other connection is served meanwhile,
        // as this runs on the only server thread.
        while (! threadShouldExit())
        {
            if (connection.waitUntilReady (true, pollMs) != 1)
                continue;

            char buffer[256];

            if (connection.read (buffer, (int) sizeof (buffer), false) <= 0)
                return;
        }
    }

    ScopedProxyVariables::ScopedProxyVariables (const juce::String& noProxy, const juce::String& proxy)
    {
        // The first two names take noProxy and the other six take proxy, which the index test
        // below relies on. The member array has one slot for each name.
        const char* const names[] { "no_proxy", "NO_PROXY", "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" };

        for (size_t i = 0; i < std::size (names); ++i)
            variables[i].emplace (names[i], i < 2 ? noProxy : proxy);
    }

    // For curl, "*" exempts every host from proxying.
    ScopedDirectConnections::ScopedDirectConnections()
        : ScopedProxyVariables ("*", {})
    {
    }

    ScopedRefusingProxy::ScopedRefusingProxy()
        : ScopedProxyVariables ({}, getRefusingBaseUrl())
    {
    }

    juce::String getRefusingBaseUrl()
    {
        // The probe gets a free port from the system. Once it is closed nothing listens there, so
        // a connection is refused at once instead of timing out.
        juce::StreamingSocket probe;
        probe.createListener (0, "127.0.0.1");
        const auto port = probe.getBoundPort();
        probe.close();
        return "http://127.0.0.1:" + juce::String (port) + "/";
    }
}
