#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "app/modules/administrativo/catalogo_online/pages/opcoes_estoque/controllers/opcoes_estoque_controller.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class RadioTile;

// "Controle de estoque" of a channel: the switch, what a product out of stock does (greyed
// while the switch is off), the products under stock control and, while such a product shows
// as unavailable, a sample of how it looks. Saved with the app bar's check; the products are
// written by their own choice at once.
class OpcoesEstoquePage : public QWidget {
    Q_OBJECT
public:
    // `ajuda` opens the channel's help. The page edits a copy of `config`.
    OpcoesEstoquePage(std::shared_ptr<OpcoesEstoqueController> controller, const ConfiguracaoCatalogoStore& config,
                      std::function<void(QWidget*)> ajuda, QWidget* parent = nullptr);

    OpcoesEstoqueController& controller() const { return *controller_; }

private:
    void refresh();

    std::shared_ptr<OpcoesEstoqueController> controller_;
    QCheckBox* habilitar_;
    QLabel* titulo_;
    RadioTile* ocultar_;
    RadioTile* indisponivel_;
    QVBoxLayout* produtos_;
    QWidget* exemplo_;
};

// The online catalogue's stock options.
class OpcoesEstoqueCatalogoOnlinePage : public OpcoesEstoquePage {
    Q_OBJECT
public:
    OpcoesEstoqueCatalogoOnlinePage(std::shared_ptr<OpcoesEstoqueCatalogoOnlineController> controller,
                                    const ConfiguracaoCatalogoStore& config, QWidget* parent = nullptr);
};

// The digital menu's stock options.
class OpcoesEstoqueMenuDigitalPage : public OpcoesEstoquePage {
    Q_OBJECT
public:
    OpcoesEstoqueMenuDigitalPage(std::shared_ptr<OpcoesEstoqueMenuDigitalController> controller,
                                 const ConfiguracaoCatalogoStore& config, QWidget* parent = nullptr);
};
