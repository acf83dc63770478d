#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>

namespace dbtest {

// A TCP relay between the client library and a Firebird server of a test. Armed, it holds the
// server (SIGSTOP) when a chosen request of the client reaches it, and passes that request on:
// the server has it and answers nothing, as a server whose machine froze at that very call.
// What the client sends is counted in the pieces it arrives in (one request each as the
// client writes them); the watch's probes of the port are connections of their own.
class HoldingRelay {
public:
    ~HoldingRelay()
    {
        ending_ = true;
        if (acceptor_.joinable())
            acceptor_.join();
        std::lock_guard lock(mutex_);
        for (std::thread& t : relays_)
            t.join();
        if (listener_ >= 0)
            ::close(listener_);
    }

    bool start(int serverPort, pid_t server)
    {
        serverPort_ = serverPort;
        server_ = server;
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), len) != 0
            || ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return false;
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { acceptLoop(); });
        return true;
    }

    int port() const { return port_; }

    // The server is held at the `n`-th request (from 1) sent from now on over a connection that
    // is open now.
    void holdAtRequest(int n)
    {
        held_ = false;
        ++generation_;
        countdown_ = n;
        attachCountdown_ = 0;
    }
    // The server is held at the `n`-th request (from 1) of the next attach: a new connection
    // whose first request names a database (a probe of the port names none).
    void holdAtAttach(int n)
    {
        held_ = false;
        countdown_ = 0;
        attachCountdown_ = n;
    }
    void disarm()
    {
        countdown_ = 0;
        attachCountdown_ = 0;
    }
    // The relay held the server.
    bool held() const { return held_.load(); }

private:
    void acceptLoop()
    {
        while (!ending_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0)
                continue;
            const int upstream = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(quint16(serverPort_));
            if (upstream < 0 || ::connect(upstream, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(client);
                if (upstream >= 0)
                    ::close(upstream);
                continue;
            }
            const int generation = generation_.load();
            std::lock_guard lock(mutex_);
            relays_.emplace_back([this, client, upstream, generation] { relay(client, upstream, generation); });
        }
    }

    void hold()
    {
        if (::kill(server_, SIGSTOP) == 0)
            held_ = true;
    }

    // The first request of a connection names a database: op_connect's file name is not empty.
    static bool namesDatabase(const char* data, ssize_t n)
    {
        if (n < 20)
            return false;
        quint32 length = 0;
        std::memcpy(&length, data + 16, 4);
        return ntohl(length) > 0;
    }

    void relay(int client, int upstream, int generation)
    {
        int requests = 0;
        bool attachWatched = false;
        char buf[65536];
        while (!ending_) {
            pollfd p[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
            if (::poll(p, 2, 100) <= 0)
                continue;
            if (p[0].revents) {
                const ssize_t n = ::read(client, buf, sizeof buf);
                if (n <= 0)
                    break;
                ++requests;
                if (requests == 1 && attachCountdown_.load() > 0 && namesDatabase(buf, n)) {
                    int expected = attachCountdown_.load();
                    attachWatched = expected > 0 && attachCountdown_.compare_exchange_strong(expected, -expected);
                }
                if (attachWatched && requests == -attachCountdown_.load()) {
                    attachCountdown_ = 0;
                    attachWatched = false;
                    hold();
                }
                if (generation < generation_.load() && countdown_.load() > 0 && countdown_.fetch_sub(1) == 1)
                    hold();
                if (::write(upstream, buf, size_t(n)) != n)
                    break;
            }
            if (p[1].revents) {
                const ssize_t n = ::read(upstream, buf, sizeof buf);
                if (n <= 0 || ::write(client, buf, size_t(n)) != n)
                    break;
            }
        }
        ::close(client);
        ::close(upstream);
    }

    int listener_ = -1;
    int port_ = 0;
    int serverPort_ = 0;
    pid_t server_ = 0;
    std::atomic<int> generation_{0};
    std::atomic<int> countdown_{0};
    std::atomic<int> attachCountdown_{0};  // negative: the attach it counts for is known
    std::atomic<bool> held_{false};
    std::atomic<bool> ending_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::list<std::thread> relays_;
};

}  // namespace dbtest
