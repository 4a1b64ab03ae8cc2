#pragma once

#include <QCoroTask>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <functional>
#include <optional>

#include "app/modules/administrativo/base_centralizada/enums/enum_status_cloud.h"

class BaseCentralizadaStore;
class QVariantAnimation;

// The status's icon in its colour; while data moves, a sync icon turning once per 1.5 s
// instead (also when a custom icon is given).
class StatusSincronizacaoCloudIcon : public QLabel {
    Q_OBJECT
public:
    explicit StatusSincronizacaoCloudIcon(EnumStatusCloud status, std::optional<QPixmap> customIcon = std::nullopt,
                                          std::optional<QColor> color = std::nullopt, QWidget* parent = nullptr);
    bool animado() const { return animation_ != nullptr; }

private:
    QVariantAnimation* animation_ = nullptr;
};

// The sync status in a box of its colour: the status's icon, its description (left out when
// `mensagemErroCard` is not blank) and one row per non-blank line of `mensagem`; tappable
// when `onTap` is given.
class StatusSincronizacaoCloudCard : public QFrame {
    Q_OBJECT
public:
    struct Options {
        EnumStatusCloud status = EnumStatusCloud::desabilitado;
        std::function<void()> onTap{};
        QString mensagemErroCard{};
        std::optional<QString> mensagem{};
        QWidget* trailing = nullptr;
    };
    explicit StatusSincronizacaoCloudCard(Options options, QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

// "Nenhum dado pendente para envio", "Existe 1 dado…", "Existem n dados…".
class DadosPendentesEnvioCloudCard : public QFrame {
    Q_OBJECT
public:
    explicit DadosPendentesEnvioCloudCard(int quantidade, QWidget* parent = nullptr);
    static QString texto(int quantidade);
};

// The status with its last check and update times; a failure's first line is its title.
namespace StatusSincronizacaoCloudDialog {
QCoro::Task<> show(QWidget* context, const BaseCentralizadaStore& store);
}
