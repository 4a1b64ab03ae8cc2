#pragma once

#include <QThread>
#include <algorithm>
#include <atomic>

#include "app/shared/components/default_list/i_default_list_controller.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

// A customer as the list pages show it.
struct ClienteFake : IBaseDto {
    QString nome;
    QString cidade;

    static ClienteFake make(const QString& id, const QString& nome, const QString& cidade) {
        ClienteFake cliente;
        cliente.base = BaseDtoFields{};
        cliente.base->id = id;
        cliente.nome = nome;
        cliente.cidade = cidade;
        return cliente;
    }
};

// The customers' list controller over records held in memory: sorted by name, searched by
// name or city folded to lower case without accents; counts taps and adds and fails on demand.
class FakeListController : public IDefaultListController<ClienteFake> {
public:
    QList<ClienteFake> fetch() override {
        fetchStarted = true;
        // A test holds the fetch here to look at the loading state.
        while (holdFetch && !releaseFetch) QThread::msleep(1);
        ++fetches;
        if (failFetch) throw AppException(QStringLiteral("Falha ao consultar os clientes."));
        QList<ClienteFake> sorted = records;
        sort(sorted);
        return sorted;
    }

    QList<ClienteFake> where(const QList<ClienteFake>& all, const QString& text) const override {
        const QString wanted = fold(text);
        QList<ClienteFake> found;
        for (const ClienteFake& cliente : all) {
            if (fold(cliente.nome).contains(wanted) || fold(cliente.cidade).contains(wanted)) found.append(cliente);
        }
        return found;
    }

    void sort(QList<ClienteFake>& all) const override {
        std::sort(all.begin(), all.end(),
                  [](const ClienteFake& a, const ClienteFake& b) { return fold(a.nome) < fold(b.nome); });
    }

    void onTap(const ClienteFake& record) override { tapped.append(record.nome); }

    void addItem() override {
        ++adds;
        if (failAdd) throw AppException(QStringLiteral("Não foi possível abrir o cadastro."));
    }

    QList<ClienteFake> records;
    QStringList tapped;
    int adds = 0;
    bool failAdd = false;
    std::atomic<bool> failFetch = false;
    std::atomic<bool> holdFetch = false;
    std::atomic<bool> releaseFetch = false;
    std::atomic<bool> fetchStarted = false;
    std::atomic<int> fetches = 0;

private:
    static QString fold(const QString& text) { return removerAcentos(text).toLower(); }
};
