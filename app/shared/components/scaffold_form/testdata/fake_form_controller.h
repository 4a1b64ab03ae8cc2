#pragma once

#include <QString>
#include <QThread>
#include <atomic>
#include <mutex>

#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/i_form_controller.h"
#include "pkg_utils/exceptions/app_exception.h"

// A customer's registration controller that keeps its record in memory, counts what the
// frame asks of it and fails on demand.
class FakeFormController : public IFormController {
public:
    struct Cliente {
        QString nome;
        QString telefone;
    };

    void load() override {
        while (holdLoad) QThread::msleep(1);
        setIsLoading(true);
        ++loads;
        if (failLoad) {
            if (!failLoadStillLoading) setIsLoading(false);
            throw AppException(QStringLiteral("Falha ao carregar o cliente."));
        }
        {
            std::lock_guard lock(mutex);
            stored = {QStringLiteral("Maria Aparecida da Silva"), QStringLiteral("(11) 98765-4321")};
        }
        setIsLoading(false);
    }

    void save() override {
        holdWhileAsked();
        ++saves;
        if (failSave) throw AppException(QStringLiteral("Falha ao salvar um registro de cliente."));
        std::lock_guard lock(mutex);
        stored = edited;
    }

    void deleteRecord() override {
        holdWhileAsked();
        ++deletes;
        if (failDelete) throw AppException(QStringLiteral("Falha ao excluir um registro de cliente."));
    }

    bool canDelete() const override { return deletable; }

    void afterSave() override {
        ++afterSaves;
        if (closeAfterSave) Navigator::instance().popRoute(QStringLiteral("salvo"));
    }

    void afterDelete() override { ++afterDeletes; }

    Cliente storedRecord() {
        std::lock_guard lock(mutex);
        return stored;
    }

    // What the fields handed over when the form saved.
    Cliente edited;

    std::atomic<bool> failLoad = false;
    // The failed load leaves its loading state set, as a read that threw past its reset does.
    std::atomic<bool> failLoadStillLoading = false;
    // Holds the load before it starts, as a busy worker thread would.
    std::atomic<bool> holdLoad = false;
    std::atomic<bool> failSave = false;
    std::atomic<bool> failDelete = false;
    std::atomic<bool> deletable = true;
    std::atomic<bool> closeAfterSave = false;
    std::atomic<bool> holdWork = false;
    std::atomic<bool> releaseWork = false;
    std::atomic<bool> workStarted = false;

    std::atomic<int> loads = 0;
    std::atomic<int> saves = 0;
    std::atomic<int> deletes = 0;
    int afterSaves = 0;
    int afterDeletes = 0;

private:
    // A test holds the work here to look at the screen while it runs.
    void holdWhileAsked() {
        workStarted = true;
        while (holdWork && !releaseWork) QThread::msleep(1);
    }

    std::mutex mutex;
    Cliente stored;
};
