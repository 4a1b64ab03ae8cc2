#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <functional>
#include <optional>

#include "app/shared/router/route_result.h"
#include "app/shared/stores/cidade_store.h"

// The city chosen in a city search box: the search page opens on a tap and its choice
// becomes the selection; leaving the search without a choice keeps the selection.
class CidadeBuscaController : public QObject {
    Q_OBJECT
public:
    // Opens a route on top and gives back the value it closed with.
    using AbrirRota = std::function<RouteResult(const QString& path)>;

    inline static const QString kRotaBusca = QStringLiteral("/configuracoes/cidade/buscar");

    // Without `abrirRota` the search opens through the module router.
    explicit CidadeBuscaController(AbrirRota abrirRota = {}, QObject* parent = nullptr);

    CidadeStore* cidade() const { return cidade_; }
    // The id of the chosen city's base fields; none without a city.
    std::optional<QString> id() const {
        if (!cidade_ || !cidade_->base) return std::nullopt;
        return cidade_->base->id;
    }
    void set(CidadeStore* cidade);
    // Opens the city search and keeps the city it answers with.
    QCoro::Task<> select();
    // Opens the city search and answers the city chosen there, none when it was left without
    // a choice; the selection stays as it was.
    QCoro::Task<std::optional<CidadeDto>> escolher();

signals:
    void cidadeChanged();

private:
    AbrirRota abrirRota_;
    QPointer<CidadeStore> cidade_;
};
