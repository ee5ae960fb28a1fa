#include "demo/HttpListener.h"

#include <httplib.h>

#include <future>
#include <latch>
#include <set>

namespace demo {
namespace {

constexpr char loopback[] = "127.0.0.1";
constexpr size_t maxRequestSize = 16 << 20;

/// The connection that this thread serves, which httplib does not show to a handler.
thread_local socket_t currentConnection = INVALID_SOCKET;

class ThreadPerConnection final : public httplib::TaskQueue
{
public:
    void enqueue(std::function<void()> task) override
    {
        std::erase_if(m_tasks, [](const auto &running) {
            return running.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        m_tasks.push_back(std::async(std::launch::async, std::move(task)));
    }

    void shutdown() override { m_tasks.clear(); }

private:
    std::vector<std::future<void>> m_tasks;
};

HttpListener::Request convert(const httplib::Request &request)
{
    Query query{QString::fromStdString(request.path)};
    for (const auto &[key, value] : request.params)
        query.items.insert(QString::fromStdString(key), QString::fromStdString(value));
    return {request.method == "POST", query, QByteArray::fromStdString(request.body)};
}

void send(const HttpListener::Reply &reply, httplib::Response &response)
{
    using Delivery = HttpListener::Delivery;
    if (reply.delivery == Delivery::Nothing)
        ::shutdown(currentConnection, SHUT_RDWR);

    response.status = reply.page.status;
    if (reply.page.bytes.isEmpty())
        return;
    // Unlike set_content, a provider neither copies nor compresses the bytes.
    response.set_content_provider(reply.page.bytes.size(), reply.page.contentType.toStdString(),
                                  [reply](size_t offset, size_t length, httplib::DataSink &sink) {
                                      const size_t size = reply.page.bytes.size();
                                      const bool isWhole = reply.delivery == Delivery::Whole;
                                      // httplib passes a Range header on unchecked.
                                      return offset <= size && length <= size - offset
                                             && sink.write(reply.page.bytes.constData() + offset,
                                                           isWhole ? length : length / 2)
                                             && isWhole;
                                  });
}

} // namespace

class HttpListener::Server final : public httplib::Server
{
public:
    Server(quint16 port, const HttpListener::Handler &handler)
    {
        const auto serve = [handler](const httplib::Request &request, httplib::Response &response) {
            send(handler(convert(request)), response);
        };
        Get(".*", serve);
        Post(".*", serve);
        set_payload_max_length(maxRequestSize);
        bindTo(port);

        // stop() has no effect until the server runs, which is when it asks for its queue.
        new_task_queue = [this] {
            m_running.count_down();
            return new ThreadPerConnection;
        };
        m_thread = std::thread([this] { listen_after_bind(); });
        m_running.wait();
    }

    /// Apart from the destructor, because the threads still call this object's virtual function.
    void close()
    {
        stop();
        {
            const std::scoped_lock lock(m_mutex);
            m_closing = true;
            for (const socket_t connection : m_connections)
                ::shutdown(connection, SHUT_RDWR);
        }
        m_thread.join();
    }

    quint16 port() const { return m_port; }

private:
    void bindTo(quint16 port)
    {
        set_tcp_nodelay(true);
        // The default, SO_REUSEPORT, would let two servers share a port unnoticed.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        m_port = port == 0 ? bind_to_any_port(loopback) : bind_to_port(loopback, port) ? port : -1;
        if (m_port < 0) {
            throw std::runtime_error("Cannot listen on port " + std::to_string(port) + ": "
                                     + std::generic_category().message(errno) + ".");
        }
        // With httplib's backlog of five, a burst of requests waits a second for a retry.
        ::listen(svr_sock_, SOMAXCONN);
    }

    /// Replaced to know the open connections: httplib's own waits for each to time out.
    bool process_and_close_socket(socket_t connection) override
    {
        currentConnection = connection;
        std::unique_lock lock(m_mutex);
        if (!m_closing) {
            m_connections.insert(connection);
            lock.unlock();
            const auto serveOne = [this](httplib::Stream &stream) {
                bool closed = false;
                return process_request(stream, true, closed, nullptr);
            };
            constexpr time_t patience = 60;
            httplib::detail::process_client_socket(connection, patience, 0, patience, 0, serveOne);
            lock.lock();
            m_connections.erase(connection);
        }
        return ::close(connection) == 0;
    }

    int m_port = 0;
    std::latch m_running{1};
    std::mutex m_mutex;
    std::set<socket_t> m_connections;
    bool m_closing = false;
    std::thread m_thread;
};

HttpListener::HttpListener(quint16 port, Handler handler)
    : m_server(std::make_unique<Server>(port, handler))
{
}

HttpListener::~HttpListener()
{
    m_server->close();
}

quint16 HttpListener::port() const
{
    return m_server->port();
}

} // namespace demo
