// The update notice: either the offer of a new version (the version text, the what's-new text
// and an Update button that opens the download page) or the note that the program is up to
// date. DialogIcon paints the program's icon beside the version text.
//
// Thread: GUI thread only. Built, shown modally and destroyed by the update check.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;
class QTextBrowser;

class DialogIcon : public QWidget {
    Q_OBJECT
public:
    explicit DialogIcon(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class WhatsNew : public QDialog {
    Q_OBJECT
public:
    explicit WhatsNew(QWidget* parent = nullptr);

    void setVersionInfo(const QString& text);
    // Shown as plain text: what the update service sends is never rendered as markup.
    void setWhatsNew(const QString& text);
    void setDownloadUrl(const QString& url);
    void setButtonText(const QString& text);
    // Kind 1: the action button reads "Update"; any kind other than 0 and 1 hides it.
    void setInformation(int kind, bool unused = false);

private slots:
    // Opens the download address (https only) in the browser, then closes the dialog.
    void download();

private:
    DialogIcon* m_pIcon;
    QLabel* m_pVersion;
    QTextBrowser* m_pWhatsNew;
    QPushButton* m_pAction;
    QPushButton* m_pCancel;
    QString m_strUrl;
};
