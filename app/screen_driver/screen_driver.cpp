#include "app/screen_driver/screen_driver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/shared/time/clock.h"
#include "pkg_utils/windows/open_windows.h"
#include "pkg_utils/windows/taps_held.h"

// The commands, one JSON object a line; every answer is one line with "ok" and, on a failure,
// "error" and the "texts" on screen then:
//   {"do":"texts"}                              -> "texts": what every open window shows
//   {"do":"wait", <target>, "gone":false}       -> once the target is shown (or gone)
//   {"do":"click", <target>, "double":false}    -> once it is shown, enabled, not covered and
//                                                  taking taps again (see TapsHeld)
//   {"do":"type", <target>, "value":"...", "clear":false}
//   {"do":"keys", [<target>,] "sequence":"Ctrl+A"}   (the focused widget when no target)
//   {"do":"choose", <target>, "value":"..."}    -> picks an item of a combo box from its list
//   {"do":"read", <target>}                     -> "text": what it shows ("checked" for a tick box)
//   {"do":"shot", "name":"file.png"}             -> a picture of the screen, in the socket's folder
// A target is "key" (an object name) and/or "text" (what it shows, exactly) or "contains"
// (a part of it), optionally "within" the widget of another key, "checked" (a tick box's
// state), "enabled" and "inSight" (not scrolled or laid out of sight); rows of lists count by
// their cells' texts. Waits end on the first screen change that satisfies them, or after
// "timeout" milliseconds (10 000 when not given). A command whose fields are not of their
// kind is answered as a failure.

namespace {

using Json = nlohmann::ordered_json;

constexpr int kDefaultTimeoutMs = 10000;

QString fromJson(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

std::string toStd(const QString& text) { return text.toStdString(); }

QString plain(QString text) {
    if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
    // Titles that may break anywhere carry zero-width spaces between their letters.
    return text.remove(QChar(0x200B)).simplified();
}

// What a widget shows as its own text: a caption, a field's contents, a box's title.
QString shownText(const QWidget* widget) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        if (edit->echoMode() != QLineEdit::Normal && !edit->text().isEmpty()) return QStringLiteral("••••");
        return edit->text().isEmpty() ? QString() : edit->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return plain(button->text().remove(QLatin1Char('&')));
    }
    for (const char* property : {"text", "plainText", "title", "currentText"}) {
        const QVariant value = widget->property(property);
        if (value.isValid() && value.canConvert<QString>()) return plain(value.toString());
    }
    return {};
}

QString placeholderOf(const QWidget* widget) {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    return edit ? edit->placeholderText() : QString();
}

// The texts of a list's rows that are in sight, one line a row with the cells apart.
QStringList rowTexts(const QAbstractItemView* view) {
    QStringList rows;
    const QAbstractItemModel* model = view->model();
    if (!model) return rows;
    const int shown = std::min(model->rowCount(view->rootIndex()), 200);
    for (int row = 0; row < shown; ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QString cell = plain(model->index(row, column, view->rootIndex()).data(Qt::DisplayRole).toString());
            if (!cell.isEmpty()) cells.append(cell);
        }
        if (!cells.isEmpty()) rows.append(cells.join(QStringLiteral(" | ")));
    }
    return rows;
}


bool reallyShown(const QWidget* widget) { return widget->isVisible() && !widget->visibleRegion().isEmpty(); }

struct Target {
    QString key;
    QString text;
    QString contains;
    QString within;
    std::optional<bool> checked;
    std::optional<bool> enabled;
    bool inSight = false;

    static Target of(const Json& command) {
        Target target{fromJson(command.value("key", Json())), fromJson(command.value("text", Json())),
                      fromJson(command.value("contains", Json())), fromJson(command.value("within", Json())), {}, {}, command.value("inSight", false)};
        if (command.contains("checked")) target.checked = command["checked"].get<bool>();
        if (command.contains("enabled")) target.enabled = command["enabled"].get<bool>();
        return target;
    }
    // A tick box or switch in the state asked for, when one is.
    bool inState(const QWidget* widget) const {
        if (enabled && widget->isEnabled() != *enabled) return false;
        if (inSight && !reallyShown(widget)) return false;
        if (!checked) return true;
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        return button && button->isCheckable() && button->isChecked() == *checked;
    }
    bool inside(const QWidget* widget) const {
        if (within.isEmpty()) return true;
        for (const QWidget* outer = widget->parentWidget(); outer; outer = outer->parentWidget()) {
            if (outer->objectName() == within) return true;
        }
        return false;
    }
    bool empty() const { return key.isEmpty() && text.isEmpty() && contains.isEmpty(); }
    bool matchesText(const QString& shown) const {
        if (!text.isEmpty()) return shown == text;
        if (!contains.isEmpty()) return shown.contains(contains, Qt::CaseInsensitive);
        return true;
    }
    std::string describe() const {
        QStringList parts;
        if (!key.isEmpty()) parts << QStringLiteral("key \"%1\"").arg(key);
        if (!text.isEmpty()) parts << QStringLiteral("text \"%1\"").arg(text);
        if (!contains.isEmpty()) parts << QStringLiteral("text with \"%1\"").arg(contains);
        if (!within.isEmpty()) parts << QStringLiteral("inside \"%1\"").arg(within);
        if (checked) parts << (*checked ? QStringLiteral("ticked") : QStringLiteral("not ticked"));
        if (enabled) parts << (*enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        if (inSight) parts << QStringLiteral("in sight");
        return toStd(parts.join(QStringLiteral(" and ")));
    }
};

// What a target was found as: a widget, or a row of a list.
struct Found {
    QPointer<QWidget> widget;
    QPersistentModelIndex row;
    QAbstractItemView* view() const { return qobject_cast<QAbstractItemView*>(widget.data()); }
};

std::optional<Found> findTarget(const Target& target) {
    for (QWidget* window : OpenWindows::newestFirst()) {
        QList<QWidget*> candidates{window};
        candidates += window->findChildren<QWidget*>();
        // Captions and fields first; a list's row only when no widget shows the text.
        for (QWidget* candidate : candidates) {
            // Shown, if maybe scrolled out of sight: acting on it scrolls to it first.
            if (!candidate->isVisible()) continue;
            if (!target.key.isEmpty() && candidate->objectName() != target.key) continue;
            if (!target.inside(candidate) || !target.inState(candidate)) continue;
            if (target.text.isEmpty() && target.contains.isEmpty()) return Found{candidate, {}};
            if (target.matchesText(shownText(candidate))) return Found{candidate, {}};
        }
        if (target.text.isEmpty() && target.contains.isEmpty()) continue;
        for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
            if (!view->isVisible() || !view->model()) continue;
            if (!target.key.isEmpty() && view->objectName() != target.key) continue;
            if (!target.inside(view)) continue;
            const QAbstractItemModel* model = view->model();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                    const QModelIndex index = model->index(row, column, view->rootIndex());
                    if (target.matchesText(plain(index.data(Qt::DisplayRole).toString()))) return Found{view, index};
                }
            }
        }
    }
    return std::nullopt;
}

Json screenTexts() {
    Json windows = Json::array();
    for (QWidget* window : OpenWindows::newestFirst()) {
        Json lines = Json::array();
        QString title = window->windowTitle().isEmpty() ? window->objectName() : window->windowTitle();
        lines.push_back(toStd(QStringLiteral("== %1 (%2)").arg(title, window->metaObject()->className())));
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (!reallyShown(child)) continue;
            QString text = shownText(child);
            const auto* box = qobject_cast<const QAbstractButton*>(child);
            if (box && box->isCheckable()) text = (box->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + text;
            // An empty field is listed too, so a failure shows where the typing should have gone.
            if (text.isEmpty() && qobject_cast<QLineEdit*>(child)) text = QStringLiteral("[%1]").arg(placeholderOf(child));
            if (!text.isEmpty()) {
                const QString key = child->objectName().startsWith(QLatin1String("qt_")) ? QString() : child->objectName();
                lines.push_back(toStd(key.isEmpty() ? text : QStringLiteral("%1: %2").arg(key, text)));
            }
            if (const auto* view = qobject_cast<QAbstractItemView*>(child)) {
                for (const QString& row : rowTexts(view)) lines.push_back(toStd(QStringLiteral("  - ") + row));
            }
        }
        windows.push_back(lines);
    }
    return windows;
}

// Whether a modal window stands over `window`: Qt drops what reaches a window it blocks, so a
// click or a key sent there (to a page whose dialog is still closing) would be lost.
bool blockedByModal(const QWidget* window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    // The modal window itself, and what it opened (a list's popup), take input.
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        if (w == modal) return false;
    }
    return true;
}

// Where on its window a click on `found` lands, when what is drawn there is `found` itself
// (or something inside it): the operator clicks what they see, never what something covers.
std::optional<QPoint> reachablePoint(const Found& found) {
    QWidget* widget = found.widget;
    if (!widget || !widget->isEnabled() || blockedByModal(widget->window())) return std::nullopt;
    QPoint at = widget->rect().center();
    // A tick box reacts on its box and caption only, which sit at its start, not its middle.
    if (widget->inherits("QCheckBox") || widget->inherits("QRadioButton")) at.setX(std::min(at.x(), widget->height() / 2));
    QWidget* inside = widget;
    if (found.row.isValid()) {
        QAbstractItemView* view = found.view();
        inside = view->viewport();
        at = view->visualRect(found.row).center();
    }
    QWidget* top = inside->window();
    const QPoint onTop = inside->mapTo(top, at);
    QWidget* hit = top->childAt(onTop);
    if (!hit) hit = top;
    if (hit == inside || inside->isAncestorOf(hit) || (widget != inside && widget->isAncestorOf(hit))) return onTop;
    // A caption that lets the clicks through to the row it names is clicked as that row.
    for (QWidget* through = inside; through != hit; through = through->parentWidget()) {
        if (!through || !through->testAttribute(Qt::WA_TransparentForMouseEvents)) return std::nullopt;
    }
    return onTop;
}

// Where typing into a field goes: the field itself, or the text box inside a composed field
// that carries the key.
QWidget* editorOf(QWidget* widget) {
    const auto editable = [](QWidget* candidate) {
        return candidate->inherits("QLineEdit") || candidate->inherits("QTextEdit") ||
               candidate->inherits("QPlainTextEdit") || candidate->inherits("QAbstractSpinBox");
    };
    if (editable(widget)) return widget;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (editable(child) && child->isVisible()) return child;
    }
    return widget;
}

// Types as a keyboard does, letter by letter; Qt Test's own helper takes only ASCII.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar letter : text) {
        if (letter.unicode() < 0x80) {
            QTest::keyClick(widget, letter.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::NoModifier);
        }
    }
}

void pressSequence(QWidget* widget, const QKeySequence& sequence) {
    for (int i = 0; i < sequence.count(); ++i) {
        const QKeyCombination combination = sequence[i];
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
    }
}

// A picture's name: a plain file name of its own, so that it lands in the socket's folder and
// nowhere else.
bool isPictureName(const QString& name) {
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-][A-Za-z0-9_.-]*\\.png$"));
    return plainName.match(name).hasMatch();
}

// One test's connection: its commands run one at a time, in order.
class Session : public QObject {
public:
    Session(QLocalSocket* socket, QString folder) : QObject(socket), socket_(socket), folder_(std::move(folder)) {
        connect(socket_, &QLocalSocket::readyRead, this, &Session::readLines);
        connect(socket_, &QLocalSocket::disconnected, socket_, &QObject::deleteLater);
        timeout_.setSingleShot(true);
        connect(&timeout_, &QTimer::timeout, this, [this] { finishWait(true); });
    }

private:
    // A command that waits for the screen: `attempt` gives the answer once the screen allows
    // it, or nothing to go on waiting.
    using Attempt = std::function<std::optional<Json>()>;

    void readLines() {
        while (socket_->canReadLine()) pending_.push_back(socket_->readLine());
        runNext();
    }

    void runNext() {
        while (!busy_ && !pending_.empty()) {
            const QByteArray line = pending_.front();
            pending_.pop_front();
            try {
                run(Json::parse(line.constData()));
            } catch (const Json::exception& error) {
                // A malformed line must not end the program as an exception leaving this slot.
                answer(failure(std::string("not a command: ") + error.what()));
            }
        }
    }

    void run(const Json& command) {
        const std::string what = command.value("do", std::string());
        const Target target = Target::of(command);
        const int timeoutMs = command.value("timeout", kDefaultTimeoutMs);
        if (what == "texts") {
            answer(Json{{"ok", true}, {"texts", screenTexts()}});
        } else if (what == "shot") {
            const QString name = fromJson(command.value("name", Json()));
            if (!isPictureName(name)) {
                answer(failure("a picture is named by a plain file name ending in .png"));
            } else {
                answer(OpenWindows::capture().save(QDir(folder_).filePath(name)) ? Json{{"ok", true}} : failure("the picture could not be saved"));
            }
        } else if (what == "wait" && !target.empty()) {
            const bool gone = command.value("gone", false);
            waitFor(timeoutMs, target.describe() + (gone ? " to go" : " to be shown"), [target, gone]() -> std::optional<Json> {
                if (findTarget(target).has_value() == gone) return std::nullopt;
                return Json{{"ok", true}};
            });
        } else if (what == "read" && !target.empty()) {
            waitFor(timeoutMs, target.describe() + " to be shown", [target]() -> std::optional<Json> {
                const std::optional<Found> found = findTarget(target);
                if (!found) return std::nullopt;
                const QString text = found->row.isValid() ? plain(found->row.data(Qt::DisplayRole).toString()) : shownText(found->widget);
                Json answer{{"ok", true}, {"text", toStd(text)}};
                const auto* box = qobject_cast<const QAbstractButton*>(found->widget.data());
                if (box && box->isCheckable() && !found->row.isValid()) answer["checked"] = box->isChecked();
                return answer;
            });
        } else if ((what == "click" || what == "type" || what == "choose") && !target.empty()) {
            act(command, target, timeoutMs);
        } else if (what == "keys") {
            const QKeySequence sequence(fromJson(command.value("sequence", Json())));
            if (sequence.isEmpty()) {
                answer(failure("no key sequence"));
            } else if (target.empty()) {
                QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
                if (!focused) {
                    answer(failure("no window has the keyboard"));
                } else {
                    answerThen(Json{{"ok", true}}, [focused = QPointer<QWidget>(focused), sequence] {
                        if (focused) pressSequence(focused, sequence);
                    });
                }
            } else {
                act(command, target, timeoutMs);
            }
        } else {
            answer(failure("unknown command: " + command.dump()));
        }
    }

    // Clicks, types or presses on a target once it is shown, enabled and not covered (and, for a
    // click, taking taps).
    void act(const Json& command, const Target& target, int timeoutMs) {
        // Read here, where a field of the wrong kind is answered, not where the action runs.
        const std::string what = command.value("do", std::string());
        const bool twice = command.value("double", false);
        const bool clear = command.value("clear", false);
        const QString value = fromJson(command.value("value", Json()));
        const QKeySequence sequence(fromJson(command.value("sequence", Json())));
        waitFor(timeoutMs, target.describe() + " to be shown, enabled and not covered",
                [this, target, what, twice, clear, value, sequence]() -> std::optional<Json> {
            std::optional<Found> found = findTarget(target);
            if (!found) return std::nullopt;
            // A widget still ignoring taps after its last one is tapped once it listens again:
            // nothing on the screen changes when that time comes, so the wait looks again then.
            const qint64 held = what == "click" ? TapsHeld::remaining(found->widget, Clock::current().now()) : 0;
            if (held > 0) {
                QTimer::singleShot(held, this, [this] { scheduleCheck(); });
                return std::nullopt;
            }
            if (found->row.isValid()) {
                found->view()->scrollTo(found->row);
            } else {
                OpenWindows::scrollIntoSight(found->widget);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const std::optional<QPoint> at = reachablePoint(*found);
            if (!at) return std::nullopt;
            if (what == "choose" && !qobject_cast<QComboBox*>(found->widget.data())) {
                return failure(target.describe() + " is not a list to choose from");
            }
            // The answer goes before the action: a click that opens a window of its own must not
            // hold the test's next command.
            QPointer<QWidget> top = found->widget->window();
            deferred_ = [found = *found, at = *at, top, what, twice, clear, value, sequence] {
                if (!top || !found.widget) return;
                if (what == "click") {
                    if (twice) {
                        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, at);
                    } else {
                        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, {}, at);
                    }
                } else if (what == "type") {
                    QWidget* editor = editorOf(found.widget);
                    editor->setFocus(Qt::MouseFocusReason);
                    if (clear) {
                        pressSequence(editor, QKeySequence::SelectAll);
                        QTest::keyClick(editor, Qt::Key_Backspace);
                    }
                    typeText(editor, value);
                } else if (what == "keys") {
                    found.widget->setFocus(Qt::OtherFocusReason);
                    pressSequence(found.widget, sequence);
                } else if (what == "choose") {
                    auto* combo = qobject_cast<QComboBox*>(found.widget.data());
                    const int index = combo->findText(value);
                    if (index < 0) return;
                    combo->showPopup();
                    QAbstractItemView* list = combo->view();
                    const QModelIndex item = list->model()->index(index, combo->modelColumn(), list->rootIndex());
                    list->scrollTo(item);
                    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
                }
            };
            if (what == "choose") {
                auto* combo = qobject_cast<QComboBox*>(found->widget.data());
                if (combo->findText(value) < 0) {
                    deferred_ = nullptr;
                    return failure(target.describe() + " has no item \"" + toStd(value) + "\"");
                }
            }
            return Json{{"ok", true}};
        });
    }

    void waitFor(int timeoutMs, std::string waitingFor, Attempt attempt) {
        busy_ = true;
        waitingFor_ = std::move(waitingFor);
        attempt_ = std::move(attempt);
        qApp->installEventFilter(this);
        timeout_.start(timeoutMs);
        scheduleCheck();
    }

    // Any change to what is drawn or which window is up lets the wait look again, once.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::UpdateRequest:
            case QEvent::Paint:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::EnabledChange:
            case QEvent::WindowActivate:
            case QEvent::LayoutRequest:
            case QEvent::FocusIn:
                scheduleCheck();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

    void scheduleCheck() {
        if (checkScheduled_) return;
        checkScheduled_ = true;
        QMetaObject::invokeMethod(this, [this] {
            checkScheduled_ = false;
            if (attempt_) finishWait(false);
        }, Qt::QueuedConnection);
    }

    void finishWait(bool timedOut) {
        if (!attempt_) return;
        std::optional<Json> result = attempt_();
        if (!result && !timedOut) return;
        qApp->removeEventFilter(this);
        timeout_.stop();
        attempt_ = nullptr;
        if (!result) result = failure("waited in vain for " + waitingFor_);
        std::function<void()> then = std::move(deferred_);
        deferred_ = nullptr;
        answerThen(*result, std::move(then));
    }

    Json failure(const std::string& error) const {
        return Json{{"ok", false}, {"error", error}, {"texts", screenTexts()}};
    }

    void answer(const Json& reply) { answerThen(reply, {}); }

    // Sends the answer, frees the session for the next command, then acts: an action that
    // opens a window of its own may return only when that window closes.
    void answerThen(const Json& reply, std::function<void()> action) {
        socket_->write(QByteArray::fromStdString(reply.dump()) + '\n');
        socket_->flush();
        busy_ = false;
        if (action) action();
        QMetaObject::invokeMethod(this, [this] { runNext(); }, Qt::QueuedConnection);
    }

    QLocalSocket* socket_;
    // Where the pictures go: the socket's own folder.
    QString folder_;
    std::deque<QByteArray> pending_;
    bool busy_ = false;
    bool checkScheduled_ = false;
    Attempt attempt_;
    std::function<void()> deferred_;
    std::string waitingFor_;
    QTimer timeout_;
};

}  // namespace

ScreenDriver::ScreenDriver(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) new Session(socket, folder_);
    });
}

bool ScreenDriver::listen(const QString& path) {
    folder_ = QFileInfo(path).absolutePath();
    QLocalServer::removeServer(path);
    return server_->listen(path);
}

void ScreenDriver::startIfAsked() {
    const QString path = qEnvironmentVariable(kSocketVariable);
    if (path.isEmpty()) return;
    auto* driver = new ScreenDriver(qApp);
    if (!driver->listen(path)) {
        std::fprintf(stderr, "The screen driver could not listen on %s\n", qPrintable(path));
        std::exit(2);
    }
    // The test waits for this line rather than trying to connect until it can.
    std::printf("%s\n", kReadyLine);
    std::fflush(stdout);
}
