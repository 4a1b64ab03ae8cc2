// How a product becomes a new line of the counter's sale.
#include <algorithm>
#include <cmath>

#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_store_factory.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/exceptions/operacao_bloqueada_atendimento_em_fechamento_exception.h"
#include "app/modules/pdv/utils/tratar_codigo_balanca_etiquetadora_utils.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/exceptions/valor_maximo_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {
// Checked before the typed number is cast to qint64, so the cast stays well within range.
constexpr double kQuantidadeMaxima = 9999999999.99;

// Drops one leading prefix of 11 characters, so the dialog shows just the message; text without it
// comes back unchanged.
QString semPrefixoException(QString texto) {
    if (texto.startsWith(QStringLiteral("Exception: "))) texto.remove(0, 11);
    return texto;
}
}  // namespace

// Throws instead of returning a flag, so a caller stops before it touches the sale. A sale without
// an atendimento passes.
void PdvController::validarAlteracaoVenda() const {
    if (venda_->atendimento() && venda_->atendimento()->emFechamento()) throw OperacaoBloqueadaAtendimentoEmFechamentoException();
}

// The new line stays outside the sale until every question is answered, so cancelling any dialog,
// or an exception, leaves the sale's list as it was. A given peso is taken as the quantity and
// skips both the scale and the quantity dialog.
QCoro::Task<> PdvController::adicionarProduto(ProdutoPdv produto, std::optional<double> peso) {
    validarAlteracaoVenda();
    if (isNegociacao() || isAutoatendimento()) s_.fechamentoCaixaService->validarCaixaAberto();
    if (produto->tipoProdutoComposicao == EnumTipoProdutoComposicao::multissabor) {
        co_await adicionarMultissabor(produto);
        co_return;
    }
    // Refusing here means a kiosk customer never reaches the price dialog further down.
    // Multi-flavour products have already left through their own path.
    if (isAutoatendimento() && !(produto->precoVenda > 0)) throw AppException(QStringLiteral("Produto com preço não cadastrado."));

    // The controller can be destroyed while a dialog is open, so self is tested after those awaits
    // before any member is used. Holding the sale in a local also makes the line go to the sale
    // that was current at the start, even if venda_ is replaced meanwhile.
    QPointer<PdvController> self(this);
    const std::shared_ptr<VendaStore> venda = venda_;
    std::shared_ptr<VendaItemStore> item = VendaItemStoreFactory::novo(*produto, venda->base().id, 1);
    const int casasDecimais = produto->prodUnidade().numeroCasasDecimais.value_or(0);
    // Only a whole-unit product without a peso uses the preset quantity. With a peso, even a unit
    // of zero decimals takes the other branch, so a price label that works out to 2.5 keeps its
    // fraction.
    if (casasDecimais == 0 && !peso) {
        item->setQtd(double(quantidadeItemAInserir_));
    } else {
        std::optional<double> quantidade;
        const std::optional<BalancaCheckoutConfigDto> balanca = s_.balancaCheckoutConfigService->get();
        // The scale is read only if the unit is weighed at the till and a scale is configured and
        // enabled; otherwise the operator types the quantity, or the peso is applied directly.
        if (!peso && produto->prodUnidade().pesadaNoCaixa && balanca && balanca->habilitada)
            quantidade = co_await informarQuantidadeFracionadaAtravesDaBalanca(*balanca, item);
        else
            quantidade = co_await informarQuantidadeFracionadaManualmente(item, peso);
        if (!self || !quantidade) co_return;
    }
    // The dialog works on the line itself; its result serves here only to tell confirmation from
    // cancelling.
    if (produto->precoVenda == 0) {
        const std::optional<double> preco = co_await showDialogConfirmarPrecoVenda(item);
        if (!self || !preco) co_return;
    }
    const VendaItemComplementoItemStores oferecidos =
        getComplementoItens(produto->idSubgrupo);
    // At the counter only a required group asks; the kiosk shows every add-on it offers.
    const bool perguntarComplementos =
        isAutoatendimento() ? !oferecidos.isEmpty()
                            : std::any_of(oferecidos.cbegin(), oferecidos.cend(),
                                          [](const auto& complemento) { return complemento->limiteMinimo() > 0; });
    if (perguntarComplementos) {
        const bool confirmado = co_await showDialogInformarComplementos(item, oferecidos);
        if (!self || !confirmado) co_return;
    }
    // The list is read after the last await, so lines added while the dialogs were open are kept.
    VendaItemStores itens = venda->itens();
    itens << item;
    venda->setItens(itens);
    emit removerFocoBusca();
    emit rolarAteUltimoItem();
    // The preset quantity serves one product, so the next starts again from 1. The early returns
    // above skip this, and a cancelled product leaves the preset in place.
    setQuantidadeItemAInserir(1);
}

// Repeats until a positive weight is read or the operator leaves the loop. An empty result means
// cancelled, or that the controller is gone, and the caller then adds nothing.
QCoro::Task<std::optional<double>> PdvController::informarQuantidadeFracionadaAtravesDaBalanca(
    BalancaCheckoutConfigDto config, std::shared_ptr<VendaItemStore> item) {
    QPointer<PdvController> self(this);
    const BalancaConfig balanca = config.toBalancaConfig();
    while (true) {
        QString falha;
        try {
            // The reader is copied into the lambda so that the reading does not depend on the
            // controller staying alive.
            auto lerPeso = s_.lerPeso;
            const std::function<QCoro::Task<double>()> leitura = [lerPeso, balanca] { return lerPeso(balanca); };
            QCoro::Task<double> pesando = s_.dialogos->pesando(leitura);
            const double pesoLido = co_await std::move(pesando);
            if (!self) co_return std::nullopt;
            // The scale may report a weight below zero (a tare taken with goods on it); that is
            // never a quantity to sell, so it takes the failure's way out.
            if (pesoLido > 0) {
                item->setQtd(pesoLido);
                co_return pesoLido;
            }
            falha = QStringLiteral("Peso negativo.");
        } catch (const std::exception& e) {
            // C++ forbids co_await inside a catch handler, so the message is carried out in falha
            // and the dialog opens after the block.
            falha = semPrefixoException(QString::fromUtf8(e.what()));
        }
        if (!self) co_return std::nullopt;
        const IPdvDialogos::OpcaoFalhaBalanca opcao = co_await s_.dialogos->falhaBalanca(falha);
        if (!self) co_return std::nullopt;
        // No preset weight is passed, which makes the manual path open its dialog.
        if (opcao == IPdvDialogos::OpcaoFalhaBalanca::preencherManualmente)
            co_return co_await informarQuantidadeFracionadaManualmente(item, std::nullopt);
        if (opcao != IPdvDialogos::OpcaoFalhaBalanca::lerNovamente) co_return std::nullopt;
    }
}

// A preset weight is applied without a dialog. Otherwise the line changes only on confirmation,
// and cancelling leaves its quantity untouched.
QCoro::Task<std::optional<double>> PdvController::informarQuantidadeFracionadaManualmente(
    std::shared_ptr<VendaItemStore> item, std::optional<double> pesoPreDefinido) {
    if (pesoPreDefinido) {
        item->setQtd(*pesoPreDefinido);
        co_return pesoPreDefinido;
    }
    const std::optional<double> quantidade = co_await showDialogInformarQuantidade(item);
    if (quantidade) item->setQtd(*quantidade);
    co_return quantidade;
}

// Returns the chosen quantity without applying it; the caller sets it on the real line. A line
// with a valid creation date counts as saved and is refused.
QCoro::Task<std::optional<double>> PdvController::showDialogInformarQuantidade(std::shared_ptr<VendaItemStore> item) {
    if (item->base().dataHoraCriado.isValid())
        throw AppException(QStringLiteral("Não é possível alterar a quantidade do produto salvo."));
    // Trial quantities go to a clone, so checking them never alters the real line. The dialog and
    // the check share this same clone.
    std::shared_ptr<VendaItemStore> copia = item->clone();
    const std::function<std::optional<QString>(double)> verificar = [copia](double quantidade) -> std::optional<QString> {
        copia->setQtd(quantidade);
        // An unpriced line is let through, because its total says nothing about whether the
        // quantity is too small.
        if (copia->valorUnitario() > 0 && !(copia->valorTotalLiquido() > 0))
            return QStringLiteral("Quantidade muito baixa.\nValor em reais deve ser maior ou igual a 1 centavo.");
        return std::nullopt;
    };
    QCoro::Task<std::optional<double>> dialogo = s_.dialogos->informarQuantidade(copia, verificar);
    co_return co_await std::move(dialogo);
}

QCoro::Task<std::optional<double>> PdvController::showDialogConfirmarPrecoVenda(std::shared_ptr<VendaItemStore> item) {
    co_return co_await s_.dialogos->confirmarPrecoVenda(item);
}

// The meaning of the result depends on the mode: a label number of 1250 gives a weight of 1.25 in
// Peso mode, but an amount of 12.50 in the other, which the caller must still divide by the price.
double PdvController::getQuantidadeProdutoBalancaEtiquetadora(const QString& codigo,
                                                              const ConfigBalancaEtiquetadoraDto& config) const {
    const double valor = TratarCodigoBalancaEtiquetadoraUtils::getPesoOuValor(codigo);
    return config.modoUtilizacao == EnumModoUtilizacaoBalancaEtiquetadora::Peso ? valor / 1000 : valor / 100;
}

QCoro::Task<> PdvController::adicionarItemCodigoBarras(QString codigo) {
    QPointer<PdvController> self(this);
    // Clearing the search text in a destructor covers every way out, including exceptions and
    // cancelled dialogs. The QPointer makes it do nothing if the controller has been destroyed.
    struct LimparPesquisa {
        QPointer<PdvController> c;
        ~LimparPesquisa() {
            if (c) c->setTextoPesquisa(QString());
        }
    } limpar{self};

    if (TratarCodigoBalancaEtiquetadoraUtils::isCodigoBalancaEtiquetadora(codigo)) {
        const std::optional<ConfigBalancaEtiquetadoraDto> config = s_.configBalancaEtiquetadoraService->get();
        if (!config || !config->habilitadoBalancaEtiquetadora)
            throw AppException(QStringLiteral("Balança etiquetadora não habilitada nas configurações."));
        double quantidade = getQuantidadeProdutoBalancaEtiquetadora(codigo, *config);
        // A label of no weight or no price would make a line of nothing, which no document takes.
        if (!(quantidade > 0)) throw AppException(QStringLiteral("Quantidade deve ser maior que zero."));
        const qint64 codigoBalanca = TratarCodigoBalancaEtiquetadoraUtils::getCodigoProdutoBalancaEtiquetadora(codigo);
        // The index yields a position in produtos_, so the two must describe the same list.
        const std::optional<int> posicao = indice_.comCodigoBalanca(codigoBalanca);
        ProdutoPdv produto = posicao ? produtos_[*posicao] : ProdutoPdv();
        if (!produto)
            throw AppException(QStringLiteral("Produto não encontrado com o código de barras: '") + codigo + QLatin1Char('\''));
        if (config->modoUtilizacao == EnumModoUtilizacaoBalancaEtiquetadora::Valor) {
            if (!(produto->precoVenda > 0)) {
                // This line exists only to feed the price dialog and is never added to the sale.
                auto linha = VendaItemStoreFactory::novo(*produto, venda_->base().id, 1);
                const std::optional<double> preco = co_await showDialogConfirmarPrecoVenda(linha);
                if (!self) co_return;
                if (!preco || !(*preco > 0)) throw AppException(QStringLiteral("Preço do produto deve ser informado."));
                // The typed price is this label's line alone: the loaded product keeps its own.
                produto = std::make_shared<ProdutoPdvDto>(*produto);
                produto->precoVenda = *preco;
            }
            // Turns the label's amount into a quantity: 12.50 at a price of 25.00 gives 0.5. The
            // price is above zero here, either from the product or from the check on the typed
            // one.
            quantidade = quantidade / produto->precoVenda;
        }
        // Passing the quantity as peso keeps adicionarProduto from asking for it again.
        co_await adicionarProduto(produto, quantidade);
        co_return;
    }
    const QList<int> donos = indice_.comCodigoBarras(codigo);
    if (donos.isEmpty())
        throw AppException(QStringLiteral("Nenhum produto encontrado com o código de barras: '") + codigo + QLatin1Char('\''));
    // A shared barcode is refused, since picking the first owner could sell the wrong product.
    if (donos.size() > 1)
        throw AppException(QStringLiteral("Mais de um produto foi encontrado com o mesmo código de barras: '") + codigo +
                           QLatin1Char('\''));
    // Without a peso, a whole-unit product takes the preset quantity.
    co_await adicionarProduto(produtos_[donos.first()]);
}

// Sets the quantity for the next product without adding one; adicionarProduto consumes it later.
QCoro::Task<> PdvController::informarQuantidadeComAtalho(QString texto) {
    double quantidade = StringExtension::convertToDouble(texto);
    if (!(quantidade > 0)) throw AppException(QStringLiteral("Quantidade deve ser maior que zero."));
    if (quantidade > kQuantidadeMaxima) throw ValorMaximoException(kQuantidadeMaxima);
    // Exactly 999 passes without a question, while 1000 must be confirmed. The dialog's answer
    // replaces the typed number, and cancelling keeps the previous preset.
    if (quantidade > 999) {
        QPointer<PdvController> self(this);
        const std::optional<double> confirmada = co_await s_.dialogos->confirmarQuantidade(quantidade);
        if (!self || !confirmada) co_return;
        quantidade = *confirmada;
    }
    // The preset holds whole units only, so 2.7 becomes 2.
    setQuantidadeItemAInserir(qint64(std::trunc(quantidade)));
    setTextoPesquisa(QString());
    setShowTextFieldBuscaProduto(false);
}
