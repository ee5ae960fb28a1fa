#pragma once

#include "demo/Page.h"

#include <functional>
#include <memory>

namespace demo {

/// An HTTP server on the loopback address. Each request has its own connection and thread, so a
/// handler may block without keeping others waiting.
class HttpListener
{
public:
    struct Request
    {
        bool isPost = false;
        Query query;
        QByteArray body;
    };

    enum class Delivery { Whole, FirstHalf, Nothing };

    struct Reply
    {
        Page page;
        Delivery delivery = Delivery::Whole;
    };

    using Handler = std::function<Reply(const Request &)>;

    /// Port 0 takes a free one. Throws std::runtime_error when the port cannot be had.
    HttpListener(quint16 port, Handler handler);
    /// Breaks all connections, and waits for the handlers that are running.
    ~HttpListener();

    quint16 port() const;

private:
    class Server;

    std::unique_ptr<Server> m_server;
};

} // namespace demo
