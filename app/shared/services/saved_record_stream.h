#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/utils/logger.h"

// The records the cloud sync has just saved on this device, one stream per entity. Any number
// of listeners: each keeps its own subscription until it ends it (or it is destroyed), so one
// screen closing never silences another. A listener's failure goes to the daily log and the
// other listeners still hear of the record. Used on the user-interface thread.
template <class T>
class SavedRecordStream {
public:
    // Ends its subscription when destroyed or reset.
    class Subscription {
    public:
        Subscription() = default;
        bool active() const { return fim_ != nullptr; }
        void reset() {
            if (fim_) fim_();
            fim_ = nullptr;
        }
        ~Subscription() { reset(); }
        Subscription(Subscription&& outra) noexcept : fim_(std::move(outra.fim_)) { outra.fim_ = nullptr; }
        Subscription& operator=(Subscription&& outra) noexcept {
            if (this != &outra) {
                reset();
                fim_ = std::move(outra.fim_);
                outra.fim_ = nullptr;
            }
            return *this;
        }
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;

    private:
        friend class SavedRecordStream;
        explicit Subscription(std::function<void()> fim) : fim_(std::move(fim)) {}
        std::function<void()> fim_;
    };

    [[nodiscard]] Subscription listenSaved(std::function<void(const T&)> listener) {
        const int id = estado_->proximo++;
        estado_->ouvintes.emplace(id, std::move(listener));
        std::weak_ptr<Estado> estado = estado_;
        return Subscription([estado, id] {
            if (const std::shared_ptr<Estado> vivo = estado.lock()) vivo->ouvintes.erase(id);
        });
    }

    // Called by the sync once it stored the record.
    void saved(const T& record) { contar(*estado_, record); }

    // Called by a sync running on another thread than the listeners, which live on `owner`'s:
    // the record is told there once that thread is free, and never waited for. A stream gone
    // by then tells nobody.
    void savedOnThreadOf(QObject* owner, const T& record) {
        std::weak_ptr<Estado> estado = estado_;
        OffUiThread::postToThreadOf(owner, [estado, record] {
            if (const std::shared_ptr<Estado> vivo = estado.lock()) contar(*vivo, record);
        });
    }

    int listeners() const { return int(estado_->ouvintes.size()); }

private:
    struct Estado {
        std::map<int, std::function<void(const T&)>> ouvintes;
        int proximo = 0;
    };
    static void contar(Estado& estado, const T& record) {
        // A listener may end its own or another's subscription while hearing the record.
        const std::map<int, std::function<void(const T&)>> ouvintes = estado.ouvintes;
        for (const auto& [id, ouvinte] : ouvintes) {
            if (!estado.ouvintes.contains(id)) continue;
            try {
                ouvinte(record);
            } catch (const std::exception& e) {
                Logger::saveLogFile(e);
            }
        }
    }

    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
};
