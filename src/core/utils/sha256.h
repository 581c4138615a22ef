#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

// SHA-256 over data that arrives in pieces. It uses OpenSSL's libcrypto (the library Qt's own
// TLS already loads), which is several times faster than QCryptographicHash on CPUs with SHA
// instructions: a 60 MB tool archive is hashed while it streams in.
class Sha256 final {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void reset();
    void addData(QByteArrayView data);
    // The digest as lower-case hex; the object is reset afterwards.
    QByteArray hexResult();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
