#pragma once

#include <QCoroTask>
#include <QObject>
#include <QVariant>
#include <functional>
#include <optional>

#include "app/shared/router/route_result.h"

// The record chosen in the search box of one entity, kept apart from the box so that it
// survives the box being rebuilt and the hosting screen can set or read it at any time. The
// box's tap opens the entity's search page as a route and keeps the record it answers; a page
// left without one keeps the choice as it was.
class EntidadeBuscaController : public QObject {
    Q_OBJECT
public:
    // Opens a route on top and gives back the value it closed with.
    using AbrirRota = std::function<RouteResult(const QString& path)>;

    // Without `abrirRota` the search page opens through the module router.
    EntidadeBuscaController(QString rota, AbrirRota abrirRota, QObject* parent = nullptr);

    const QString& rota() const { return rota_; }
    // The text the box shows for the choice; "" while there is none.
    virtual QString texto() const = 0;
    virtual bool temEscolha() const = 0;
    virtual void limpar() = 0;
    // Whether the box takes taps and offers "Limpar".
    virtual bool editavel() const { return true; }
    // Whether the box is shown at all.
    virtual bool visivel() const { return true; }

    // Opens the search page and keeps the record it answers.
    QCoro::Task<> selecionar();

signals:
    void changed();

protected:
    // Keeps `resposta` when it holds a record of the entity; ignores anything else.
    virtual void receber(const QVariant& resposta) = 0;

private:
    QString rota_;
    AbrirRota abrirRota_;
};

// The choice of a record of type `Dto`, shown by the text `textoDe` gives it.
template <typename Dto>
class EntidadeBusca : public EntidadeBuscaController {
public:
    EntidadeBusca(QString rota, std::function<QString(const Dto&)> textoDe, AbrirRota abrirRota, QObject* parent)
        : EntidadeBuscaController(std::move(rota), std::move(abrirRota), parent), textoDe_(std::move(textoDe)) {}

    const std::optional<Dto>& escolha() const { return escolha_; }
    void escolher(std::optional<Dto> valor) {
        escolha_ = std::move(valor);
        emit changed();
    }
    // The id of the chosen record's base fields; none without a choice.
    std::optional<QString> idEscolha() const {
        if (!escolha_ || !escolha_->base) return std::nullopt;
        return escolha_->base->id;
    }

    QString texto() const override { return escolha_ ? textoDe_(*escolha_) : QString(); }
    bool temEscolha() const override { return escolha_.has_value(); }
    void limpar() override { escolher(std::nullopt); }

protected:
    void receber(const QVariant& resposta) override {
        if (resposta.canConvert<Dto>()) escolher(resposta.value<Dto>());
    }

private:
    std::function<QString(const Dto&)> textoDe_;
    std::optional<Dto> escolha_;
};
