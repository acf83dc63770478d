/*
 * Puts a TCP relay on a loopback port between a client and a server, with one thread accepting and
 * one more per connection copying both ways. Call start() once and let it succeed before using
 * port(); the ports and the delay are set before the acceptor thread exists, so the threads read
 * them without a lock. After that, control reaches the threads through two atomics, the cut count
 * and the end flag, which their loops check between waits of at most 100 ms.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

#include <QtGlobal>

// Passes the bytes of each connection between a benchmark's client and its server on
// 127.0.0.1: every piece the server sends `delayMs` late (a loaded server or a slow network);
// once cut, the connections open at that moment pass nothing more (their sockets stay open, as
// a connection a firewall lost), while new ones pass again.
class BenchRelay {
public:
    ~BenchRelay()
    {
        ending_ = true;
        // The acceptor goes first, so no relay can be added while the list is joined; it is not
        // joinable when start() failed or was never called.
        if (acceptor_.joinable())
            acceptor_.join();
        std::lock_guard lock(mutex_);
        for (std::thread& t : relays_)
            t.join();
        if (listener_ >= 0)
            ::close(listener_);
    }
    bool start(int serverPort, int delayMs = 0)
    {
        serverPort_ = serverPort;
        delayMs_ = delayMs;
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the kernel picks a free one, and getsockname() reads it back for
        // port().
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0
            || ::listen(listener_, 16) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
            return false;
        port_ = ntohs(a.sin_port);
        acceptor_ = std::thread([this] { accept(); });
        return true;
    }
    int port() const { return port_; }
    void cutOpenConnections() { cuts_.fetch_add(1); }

private:
    void accept()
    {
        while (!ending_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0)
                continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(quint16(serverPort_));
            if (client < 0 || server < 0 || ::connect(server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                ::close(client);
                ::close(server);
                continue;
            }
            std::lock_guard lock(mutex_);
            // The count is taken at accept time: a connection opened at 0 stalls once a cut makes
            // it 1, while a later one starts with 1 and passes.
            relays_.emplace_back([this, client, server, cut = cuts_.load()] { relay(client, server, cut); });
        }
    }
    void relay(int client, int server, int cut)
    {
        char buf[65536];
        while (!ending_) {
            if (cuts_.load() != cut) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                continue;
            }
            pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(p, 2, 100) <= 0)
                continue;
            // Hang-ups and errors set revents too; the read then gives 0 or -1, and both sockets
            // are closed.
            if (p[0].revents) {
                const ssize_t n = ::read(client, buf, sizeof buf);
                if (n <= 0 || ::write(server, buf, size_t(n)) != n)
                    break;
            }
            if (p[1].revents) {
                const ssize_t n = ::read(server, buf, sizeof buf);
                if (n <= 0)
                    break;
                // The same thread serves both directions, so client bytes wait as well, and delays
                // add up: at 50 ms, two pieces already queued leave after about 50 and 100 ms.
                if (delayMs_ > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_));
                if (::write(client, buf, size_t(n)) != n)
                    break;
            }
        }
        ::close(client);
        ::close(server);
    }

    int listener_ = -1;
    int port_ = 0;
    int serverPort_ = 0;
    int delayMs_ = 0;
    std::atomic<int> cuts_{0};
    std::atomic<bool> ending_{false};
    std::thread acceptor_;
    std::mutex mutex_;
    std::list<std::thread> relays_;
};
