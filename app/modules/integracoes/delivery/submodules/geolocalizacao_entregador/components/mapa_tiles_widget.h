#pragma once

#include <QHash>
#include <QImage>
#include <QPointF>
#include <QSet>
#include <QVariantAnimation>
#include <QPixmap>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

// A raster map of 256-pixel tiles addressed by zoom, x and y, drawn with QPainter, with the
// delivery's markers: the company, the customer and, when known, the driver (bouncing). The
// view is fitted once, when first shown with its points, to the box around them with 50 pixels
// of margin. A tile that fails is asked again 300 ms later, three times, then shows the
// attention mark; each failure is logged. Tiles are fetched on workers, a few at a time, so a
// slow tile server never holds the workers the rest of the application shares; the ones still
// being fetched when the map goes are cancelled. A tile larger than twice its size is refused
// before it is decoded.
class MapaTilesWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTamanhoTile = 256;
    static constexpr int kZoomMaximo = 19;
    static constexpr int kTentativas = 3;
    static constexpr int kEsperaNovaTentativaMs = 300;
    static constexpr int kPedidosSimultaneos = 4;

    struct Ponto {
        double latitude = 0;
        double longitude = 0;
    };
    // Fetches one tile's bytes; throws on failure. Called on a worker.
    using Carregador = std::function<QByteArray(const QString& url)>;

    // `modeloUrl` holds {z}, {x} and {y} (and optionally {s}, spread over a, b and c).
    explicit MapaTilesWidget(QString modeloUrl, Carregador carregador = {}, QWidget* parent = nullptr);
    ~MapaTilesWidget() override;

    void setPontos(Ponto empresa, Ponto cliente, std::optional<Ponto> entregador);
    int zoom() const { return zoom_; }
    // Where a point falls on the widget, in pixels.
    QPointF posicaoDe(Ponto ponto) const;
    // The tile keys ("z/x/y") drawn and the ones that gave up.
    QSet<QString> tilesCarregados() const;
    const QSet<QString>& tilesFalhos() const { return falhos_; }

    // The fetch the application uses: the address's answer, with a User-Agent naming the
    // application and its version.
    static QByteArray carregarPorHttp(const QString& url);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ajustarVista();
    void pedir(int z, int x, int y);
    void buscar(const QString& chave);
    void liberarVaga();
    void falhou(const QString& chave, const QString& falha);
    QString urlDe(int z, int x, int y) const;
    void desenharMarcador(QPainter& p, Ponto ponto, const QColor& cor, const QPixmap& icone, qreal elevacao) const;

    QString modeloUrl_;
    Carregador carregador_;
    Ponto empresa_;
    Ponto cliente_;
    std::optional<Ponto> entregador_;
    bool temPontos_ = false;
    bool vistaAjustada_ = false;
    int zoom_ = 3;
    // The map's pixel at the widget's top left, at the current zoom.
    QPointF origem_;
    QHash<QString, QImage> tiles_;
    // Asked and not drawn yet: being fetched, waiting for a place, or waiting to be tried again.
    QSet<QString> pedidos_;
    QList<QString> aguardando_;
    int buscando_ = 0;
    std::shared_ptr<std::atomic<bool>> encerrado_ = std::make_shared<std::atomic<bool>>(false);
    QSet<QString> falhos_;
    QHash<QString, int> tentativas_;
    QVariantAnimation salto_;
    // Drawn at every frame of the bounce: made once.
    QPixmap iconeAtencao_;
    QPixmap iconeEmpresa_;
    QPixmap iconeCliente_;
    QPixmap iconeEntregador_;
};
