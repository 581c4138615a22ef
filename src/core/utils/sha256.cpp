/*
 * Computes a SHA-256 digest over data fed in pieces. The State it hides is an OpenSSL EVP context
 * when TARNWICK_HAVE_LIBCRYPTO is defined, and a QCryptographicHash otherwise. Callers call
 * addData repeatedly and then hexResult, which resets the state so the same object can hash the
 * next input.
 */
#include "utils/sha256.h"

#ifdef TARNWICK_HAVE_LIBCRYPTO
#include <openssl/evp.h>

struct Sha256::State {
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    ~State() { EVP_MD_CTX_free(context); }
};

Sha256::Sha256() : m_state(std::make_unique<State>()) {
    reset();
}

Sha256::~Sha256() = default;

void Sha256::reset() {
    EVP_DigestInit_ex(m_state->context, EVP_sha256(), nullptr);
}

void Sha256::addData(QByteArrayView data) {
    EVP_DigestUpdate(m_state->context, data.data(), size_t(data.size()));
}

QByteArray Sha256::hexResult() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(m_state->context, digest, &length);
    // After EVP_DigestFinal_ex the context takes no more updates until it is initialised again, so
    // resetting here is what lets the object be reused.
    reset();
    return QByteArray(reinterpret_cast<const char *>(digest), int(length)).toHex();
}

#else
#include <QCryptographicHash>

struct Sha256::State {
    QCryptographicHash hash{QCryptographicHash::Sha256};
};

Sha256::Sha256() : m_state(std::make_unique<State>()) {}

Sha256::~Sha256() = default;

void Sha256::reset() {
    m_state->hash.reset();
}

void Sha256::addData(QByteArrayView data) {
    m_state->hash.addData(data);
}

QByteArray Sha256::hexResult() {
    const QByteArray hex = m_state->hash.result().toHex();
    reset();
    return hex;
}
#endif
