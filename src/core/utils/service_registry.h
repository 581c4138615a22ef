#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <typeindex>
#include <utility>

// Holds the single instances of the application's services and shared states: one per type,
// optionally one per text tag (a download runner is registered under its item's id).
// Registering again under the same type and tag replaces the earlier instance.
class ServiceRegistry final {
public:
    static ServiceRegistry &instance();

    template <typename T>
    void registerService(std::shared_ptr<T> service, const QString &tag = {}) {
        m_services.insert(Key{std::type_index(typeid(T)), tag}, std::move(service));
    }

    template <typename T> std::shared_ptr<T> find(const QString &tag = {}) const {
        const auto it = m_services.constFind(Key{std::type_index(typeid(T)), tag});
        return it == m_services.cend() ? nullptr : std::static_pointer_cast<T>(it.value());
    }

    // Every instance of T, whatever its tag.
    template <typename T> QList<std::shared_ptr<T>> findAll() const {
        QList<std::shared_ptr<T>> found;
        for (auto it = m_services.cbegin(); it != m_services.cend(); ++it) {
            if (it.key().type == std::type_index(typeid(T)))
                found.append(std::static_pointer_cast<T>(it.value()));
        }
        return found;
    }

    // Takes the instance out of the registry; holders of a shared pointer keep theirs alive.
    template <typename T> std::shared_ptr<T> remove(const QString &tag = {}) {
        return std::static_pointer_cast<T>(m_services.take(Key{std::type_index(typeid(T)), tag}));
    }

    void clear() { m_services.clear(); }

private:
    struct Key {
        std::type_index type;
        QString tag;
        bool operator==(const Key &other) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed) {
        return qHashMulti(seed, key.type.hash_code(), key.tag);
    }

    QHash<Key, std::shared_ptr<void>> m_services;
};
