#pragma once

#include <QCoroTask>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/dtos/cidade_dto.h"

class ClienteEnderecoStore;
class ClienteStore;
class ICidadeService;
class QVBoxLayout;

// "Endereço": one card per address of the customer being edited, a button to create one, and
// on each card a menu to make it the main address, edit it or delete it. With selection on, a
// tap on a card makes it the one selected address. Every change of the list is told through
// `aoAlterar`. A new address starts in `cidadeNovoEndereco` (the shop's own city), since most
// customers live where the shop is.
class ListaCardsEnderecos : public QWidget {
    Q_OBJECT
public:
    ListaCardsEnderecos(std::shared_ptr<ClienteStore> cliente, std::shared_ptr<ICidadeService> cidadeService,
                        std::optional<CidadeDto> cidadeNovoEndereco, bool selecao, bool podeExcluir, std::function<void(bool)> aoAlterar, QWidget* parent = nullptr);

    // Shows another customer's addresses (or the same ones after an outside change).
    void setCliente(std::shared_ptr<ClienteStore> cliente);
    void redesenhar();

private:
    QWidget* card(const std::shared_ptr<ClienteEnderecoStore>& endereco);
    QCoro::Task<> menu(std::shared_ptr<ClienteEnderecoStore> endereco, QPoint posicao);
    QCoro::Task<> editar(std::shared_ptr<ClienteEnderecoStore> endereco, bool novo);
    void alterado();

    std::shared_ptr<ClienteStore> cliente_;
    std::shared_ptr<ICidadeService> cidadeService_;
    std::optional<CidadeDto> cidadeNovoEndereco_;
    bool selecao_;
    bool podeExcluir_;
    std::function<void(bool)> aoAlterar_;
    QVBoxLayout* cards_;
};
