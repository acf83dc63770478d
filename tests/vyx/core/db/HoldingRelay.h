#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <limits>
#include <list>
#include <mutex>
#include <thread>

#include <QByteArray>

#include "tests/common/platform/LoopbackListener.h"

namespace dbtest {

// A TCP relay between the client library and a Firebird server of a test. Armed, it holds the
// server (SIGSTOP) when a chosen request of the client or a chosen reply of the server reaches
// it, and passes that request or reply on: the server has the request and answers nothing, or
// the client has the answer and waits for the next one, as from a server whose machine froze
// at that very step. It can instead reset a chosen request's connection on both sides, as a
// server restart or a link that resets it (armAt: a request found by its text or operation
// code, which needs a server whose wire is not encrypted). It can also pass the server's
// replies on late, as a server at work on a machine under heavy load, or stop passing the bytes
// of the connections open at a moment while it passes those of new ones. What the client sends is counted in the pieces it arrives in (one
// request each as the client writes them), and so is what the server sends; the watch's probes
// of the port are connections of their own.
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
        const LoopbackListener listener = listenOnLoopback(16);
        listener_ = listener.fd;
        if (listener_ < 0)
            return false;
        port_ = listener.port;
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
    // The server is held when its `n`-th reply (from 1) on the next connection reaches the
    // relay; the reply is passed on after.
    void holdAtReply(int n)
    {
        held_ = false;
        replyCountdown_ = n;
    }
    // The relay held the server.
    bool held() const { return held_.load(); }

    // What the relay does at the request it is armed for (armAt).
    enum class Act {
        Hold,   // the server is held (SIGSTOP) and gets the request
        Reset,  // the connection is reset on both sides (RST), the request passed to none: a
                // server restart, or a link or firewall that resets it
    };
    // The relay acts at the first request of the `attach`-th attach from now on (from 1: a new
    // connection whose first request names a database; a probe of the port names none) that
    // carries `marker` in its bytes (a statement's text, a parameter's value), or, with an
    // empty marker, whose operation code is `op` (19: the attach, 29: a transaction's start).
    void armAt(int attach, const QByteArray& marker, int op, Act act)
    {
        std::lock_guard lock(armMutex_);
        held_ = false;
        acted_ = false;
        attachesSeen_ = 0;
        armAttach_ = attach;
        armMarker_ = marker;
        armOp_ = op;
        armAct_ = act;
    }
    // The armed act was done.
    bool acted() const { return acted_.load(); }

    // Connections made from now on get the server's replies from number `reply` on (from 1)
    // `delayMs` late: the server is at work and answers a connect at once, but an attach
    // takes long, as on a machine under heavy load. 0 ends it for later connections.
    void delayReplies(int reply, int delayMs)
    {
        delayFrom_ = reply;
        delayMs_ = delayMs;
        delayNextOnly_ = false;
    }
    // The connections open now stop passing bytes either way, as a firewall that lost them
    // would; new ones (a new attach, the watch's probe of the port) are passed on as before.
    void dropOpenConnections() { droppedUpTo_ = accepted_.load(); }
    // The dropped connections pass their bytes again (the ones they held back first).
    void passAgain() { droppedUpTo_ = 0; }
    // Connections accepted so far.
    int accepted() const { return accepted_.load(); }

    // Only the next connection gets its reply number `reply` `delayMs` late; later ones (the
    // watch's probe of the port) get theirs at once.
    void delayNextConnection(int reply, int delayMs)
    {
        delayNextOnly_ = true;
        delayFrom_ = reply;
        delayMs_ = delayMs;
    }

private:
    // What the relay does on one connection besides passing its bytes on, fixed as it is
    // accepted.
    struct Plan {
        int number = 0;  // from 1, in the order accepted
        int generation = 0;
        int holdAtReply = 0;  // 0: none
        int delayFrom = 0;    // 0: no reply late
        int delayTo = std::numeric_limits<int>::max();
        int delayMs = 0;
    };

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
            Plan plan;
            plan.number = accepted_.fetch_add(1) + 1;
            plan.generation = generation_.load();
            plan.holdAtReply = replyCountdown_.exchange(0);
            plan.delayMs = delayMs_.load();
            plan.delayFrom = plan.delayMs > 0 ? delayFrom_.load() : 0;
            if (delayNextOnly_.exchange(false)) {
                plan.delayTo = plan.delayFrom;
                delayMs_ = 0;
            }
            std::lock_guard lock(mutex_);
            relays_.emplace_back([this, client, upstream, plan] { relay(client, upstream, plan); });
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

    // Whether this connection is the armed attach: its first request names a database and it
    // is the armed number among those since armAt.
    bool armedAttach(const char* data, ssize_t n)
    {
        std::lock_guard lock(armMutex_);
        if (armAttach_ <= 0 || !namesDatabase(data, n))
            return false;
        return ++attachesSeen_ == armAttach_;
    }

    // The armed request: its marker in its bytes, or its operation code; `act` gets what to do.
    bool armedRequest(const char* data, ssize_t n, Act& act)
    {
        std::lock_guard lock(armMutex_);
        act = armAct_;
        if (acted_.load())
            return false;
        if (!armMarker_.isEmpty())
            return QByteArray::fromRawData(data, int(n)).contains(armMarker_);
        quint32 op = 0;
        if (n < 4)
            return false;
        std::memcpy(&op, data, 4);
        return int(ntohl(op)) == armOp_;
    }

    static void resetSocket(int fd)
    {
        linger l{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    }

    void relay(int client, int upstream, const Plan& plan)
    {
        int requests = 0;
        int replies = 0;
        bool attachWatched = false;
        bool armed = false;
        char buf[65536];
        while (!ending_) {
            if (plan.number <= droppedUpTo_.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                continue;
            }
            pollfd p[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
            if (::poll(p, 2, 100) <= 0)
                continue;
            if (p[0].revents) {
                const ssize_t n = ::read(client, buf, sizeof buf);
                if (n <= 0)
                    break;
                ++requests;
                if (requests == 1)
                    armed = armedAttach(buf, n);
                Act act = Act::Hold;
                if (armed && armedRequest(buf, n, act)) {
                    armed = false;
                    if (act == Act::Reset) {
                        acted_ = true;
                        resetSocket(client);
                        resetSocket(upstream);
                        break;
                    }
                    hold();
                    acted_ = true;
                }
                if (requests == 1 && attachCountdown_.load() > 0 && namesDatabase(buf, n)) {
                    int expected = attachCountdown_.load();
                    attachWatched = expected > 0 && attachCountdown_.compare_exchange_strong(expected, -expected);
                }
                if (attachWatched && requests == -attachCountdown_.load()) {
                    attachCountdown_ = 0;
                    attachWatched = false;
                    hold();
                }
                if (plan.generation < generation_.load() && countdown_.load() > 0 && countdown_.fetch_sub(1) == 1)
                    hold();
                if (::write(upstream, buf, size_t(n)) != n)
                    break;
            }
            if (p[1].revents) {
                const ssize_t n = ::read(upstream, buf, sizeof buf);
                if (n <= 0)
                    break;
                if (++replies == plan.holdAtReply)
                    hold();
                if (plan.delayFrom > 0 && replies >= plan.delayFrom && replies <= plan.delayTo)
                    std::this_thread::sleep_for(std::chrono::milliseconds(plan.delayMs));
                if (::write(client, buf, size_t(n)) != n)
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
    std::atomic<int> replyCountdown_{0};
    std::atomic<bool> held_{false};
    std::atomic<int> delayFrom_{0};
    std::atomic<int> delayMs_{0};
    std::atomic<bool> delayNextOnly_{false};
    std::atomic<int> accepted_{0};
    std::atomic<int> droppedUpTo_{0};  // connections numbered up to this pass nothing
    std::atomic<bool> ending_{false};
    std::atomic<bool> acted_{false};
    std::mutex armMutex_;  // guards armAt's state below
    int attachesSeen_ = 0;
    int armAttach_ = 0;
    QByteArray armMarker_;
    int armOp_ = 0;
    Act armAct_ = Act::Hold;
    std::thread acceptor_;
    std::mutex mutex_;
    std::list<std::thread> relays_;
};

}  // namespace dbtest
