// A display between the game and an X server that can break the game's
// connection at a chosen moment, for the end-to-end check of a lost display:
//
//   anzeige_trenner SERVER_NUMBER NUMBER FOLDER PREFIX
//
// listens as display NUMBER, prints the number on a line once it does, and
// relays every connection made to it to the X server of SERVER_NUMBER. Once
// a file whose name begins with PREFIX appears in FOLDER it prints
// "getrennt" and shuts its own reading side of every connection: the
// client's next write fails with a broken pipe, while the server's answers
// still reach it, so a client waiting for one is not left hanging and never
// sees the connection end by reading. It ends on a terminate or an
// interrupt.
//
// The caller reserves NUMBER among the tests' display numbers
// (tests/gemeinsam/anzeige.sh), by its lock file, as an X server reserves
// one. The relay listens in the abstract socket namespace, where a client
// looks first: it makes nothing in the file system.
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

volatile std::sig_atomic_t ende = 0;
void beende(int) { ende = 1; }

// The abstract address of display `nummer`, and its length.
socklen_t adresse(int nummer, sockaddr_un& a) {
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    const int n = std::snprintf(a.sun_path + 1, sizeof a.sun_path - 1, "/tmp/.X11-unix/X%d", nummer);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + static_cast<size_t>(n));
}

// Listens as display `nummer`; -1 when it cannot.
int hoere(int nummer) {
    const int l = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a;
    const socklen_t laenge = adresse(nummer, a);
    if (l >= 0 && ::bind(l, reinterpret_cast<sockaddr*>(&a), laenge) == 0 && ::listen(l, 8) == 0) return l;
    if (l >= 0) ::close(l);
    return -1;
}

int verbinde(int nummer) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a;
    const socklen_t laenge = adresse(nummer, a);
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&a), laenge) == 0) return s;
    if (s >= 0) ::close(s);
    // A server that does not listen in the abstract namespace.
    const int p = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::memset(&a, 0, sizeof a);
    a.sun_family = AF_UNIX;
    std::snprintf(a.sun_path, sizeof a.sun_path, "/tmp/.X11-unix/X%d", nummer);
    if (p >= 0 && ::connect(p, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) return p;
    if (p >= 0) ::close(p);
    return -1;
}

// Writes all of it; false when the other side is gone.
bool schreibe_alles(int d, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(d, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// One client's connection: its socket, the server's, and whether the
// client's side still sends.
struct VERBINDUNG {
    int spiel = -1, server = -1;
    bool spiel_sendet = true;
};

// Shutting this end's reading shuts the client's sending: its next write
// fails with a broken pipe (and raises the signal of one), while what it
// reads still comes.
void trenne(VERBINDUNG& v) { ::shutdown(v.spiel, SHUT_RD); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: anzeige_trenner SERVER_NUMBER NUMBER FOLDER PREFIX\n", stderr);
        return 2;
    }
    const int server_nummer = std::atoi(argv[1]);
    const int nummer = std::atoi(argv[2]);
    const char* ordner = argv[3];
    const std::string praefix = argv[4];
    // A client gone away is dropped, not this program's end.
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction s {};
    s.sa_handler = beende;
    sigemptyset(&s.sa_mask);
    sigaction(SIGTERM, &s, nullptr);
    sigaction(SIGINT, &s, nullptr);

    const int wache = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (wache < 0 || ::inotify_add_watch(wache, ordner, IN_CREATE | IN_MOVED_TO) < 0) {
        std::perror("anzeige_trenner: inotify");
        return 1;
    }
    const int hoerer = hoere(nummer);
    if (hoerer < 0) {
        std::fprintf(stderr, "anzeige_trenner: cannot listen as display %d\n", nummer);
        return 1;
    }
    std::printf("%d\n", nummer);
    std::fflush(stdout);

    std::vector<VERBINDUNG> verbindungen;
    bool getrennt = false;
    std::vector<char> puffer(1 << 16);
    std::vector<pollfd> fds;
    while (!ende) {
        fds.clear();
        fds.push_back({hoerer, POLLIN, 0});
        fds.push_back({wache, POLLIN, 0});
        for (const VERBINDUNG& v : verbindungen) {
            fds.push_back({v.spiel, static_cast<short>(v.spiel_sendet ? POLLIN : 0), 0});
            fds.push_back({v.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (fds[1].revents & POLLIN) {
            alignas(inotify_event) char ereignisse[4096];
            const ssize_t n = ::read(wache, ereignisse, sizeof ereignisse);
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(ereignisse + i);
                if (!getrennt && e->len > 0 && std::strncmp(e->name, praefix.c_str(), praefix.size()) == 0) {
                    getrennt = true;
                    for (VERBINDUNG& v : verbindungen) trenne(v);
                    std::puts("getrennt");
                    std::fflush(stdout);
                }
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        for (size_t i = 0; i < verbindungen.size(); ++i) {
            VERBINDUNG& v = verbindungen[i];
            const pollfd& spiel = fds[2 + 2 * i];
            const pollfd& server = fds[3 + 2 * i];
            bool weg = false;
            // What the client sent before the cut still reaches the server.
            if (spiel.revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::read(v.spiel, puffer.data(), puffer.size());
                if (n > 0) weg = !schreibe_alles(v.server, puffer.data(), static_cast<size_t>(n));
                else if (getrennt && !(spiel.revents & (POLLHUP | POLLERR))) v.spiel_sendet = false;
                else weg = true;
            }
            if (!weg && (server.revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t n = ::read(v.server, puffer.data(), puffer.size());
                weg = n <= 0 || !schreibe_alles(v.spiel, puffer.data(), static_cast<size_t>(n));
            }
            if (weg) {
                ::close(v.spiel);
                ::close(v.server);
                v.spiel = v.server = -1;
            }
        }
        std::erase_if(verbindungen, [](const VERBINDUNG& v) { return v.spiel < 0; });
        if (fds[0].revents & POLLIN) {
            VERBINDUNG v;
            v.spiel = ::accept4(hoerer, nullptr, nullptr, SOCK_CLOEXEC);
            if (v.spiel >= 0) {
                v.server = verbinde(server_nummer);
                if (v.server < 0) {
                    ::close(v.spiel);
                } else {
                    if (getrennt) trenne(v);
                    verbindungen.push_back(v);
                }
            }
        }
    }
    return 0;
}
