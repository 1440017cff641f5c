// The About box and its link label.
//
// CLabelPress: a fixed-width label showing a link text, shortened in the middle with "..." when
// it does not fit (the full text then as tooltip); any press opens its address through
// QDesktopServices.
// CAbout: the fixed-size modal About dialog: icon, logo, product name, version, the credit line
// and the Support and Home Page links, built for one showing.
//
// Thread: GUI thread. Children are owned by the dialog.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QString>

class CLabelPress : public QLabel {
    Q_OBJECT
public:
    CLabelPress(const QString& address, const QString& text, QWidget* parent);

    QString Address() const { return m_strAddress; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_strAddress;
};

class CAbout : public QDialog {
    Q_OBJECT
public:
    CAbout(QWidget* parent, Qt::WindowFlags flags);

    // The address a support value opens: itself for a web address (http or https), a new mail
    // for a plain mail address, else nothing (empty).
    static QString SupportAddress(const QString& support);

private:
    QLabel* m_pIcon;
    QLabel* m_pLogo;
    QLabel* m_pName;
    QLabel* m_pVersion;
    QLabel* m_pCredit;
    CLabelPress* m_pSupport;
    CLabelPress* m_pHome;
};
