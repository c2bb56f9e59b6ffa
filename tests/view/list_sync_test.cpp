// The consist lists of remote views kept in step over messages of kind 21:
// a networked view on the demo post and a remote view without a station
// model, each one's outgoing messages handed to the other.

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "core/state_stream.h"
#include "tests/view/support/view_support.h"
#include "view/situation_view.h"

namespace list_sync_test {

namespace {

using view_test::TLogi;
using view_test::TWyslane;

const std::string KPost = "Jarzebin";

// Two views face each other: siec has the model and the networked role, zdalny has no model and
// the remote role. Sent messages wait in two queues until Przekaz delivers them, so a test can
// hold them back, cut them or change them.
class ListSync : public view_test::Jarzebin {
protected:
    void SetUp() override
    {
        view_test::Jarzebin::SetUp();
        siec.PodlaczSRK(&m);
        // The first flag makes a view remote, the second networked; the two sides have them the
        // other way round.
        siec.Konfiguruj(false, true, "", 9900, nullptr);
        zdalny.Konfiguruj(true, false, "", 9900, nullptr);
        // Messages travel through the server: each side's are delivered
        // after the call that sent them has returned.
        siec.OnTxZdalny = [this](TPSTeren*, const TOUArrayOfByte& d, const std::string& p) {
            // Each message is kept twice: the queue is emptied by delivery, while the record stays
            // for checks of count and bytes.
            doZdalnego.push_back({d, p});
            odSieci.push_back({d, p});
        };
        zdalny.OnTxZdalny = [this](TPSTeren*, const TOUArrayOfByte& d, const std::string& p) {
            doSieci.push_back({d, p});
            odZdalnego.push_back({d, p});
        };
    }
    // Delivers in turns until both queues are empty, since handling a message can send an answer
    // that must be delivered as well.
    void Przekaz()
    {
        while (!doZdalnego.empty() || !doSieci.empty()) {
            if (!doZdalnego.empty()) {
                // Copied and removed before delivery, because the handling may add to the queues.
                const TWyslane w = doZdalnego.front();
                doZdalnego.pop_front();
                // The remote side is told which post the message comes from; it keeps its entries
                // by post and number.
                zdalny.OdbierzKomunikat(w.dane, KPost);
            }
            if (!doSieci.empty()) {
                const TWyslane w = doSieci.front();
                doSieci.pop_front();
                siec.OdbierzKomunikat(w.dane, "");
            }
        }
    }
    // One refresh tick of the networked view, its messages delivered.
    void Takt()
    {
        // The second argument is the time that counts toward the 500 ms refresh, so one such step
        // is a full tick.
        siec.Krok(500, 500, 0.0);
        Przekaz();
    }
    // The pointer leads into the list and holds only until that list changes; an unknown name
    // gives nullptr.
    const TSRKPocInfo* Zdalny(const std::string& nazwa) const
    {
        for (const TSRKPocInfo& i : zdalny.FPocInfo) {
            if (i.nazwa == nazwa) return &i;
        }
        return nullptr;
    }

    TPSTeren siec;
    TPSTeren zdalny;
    std::deque<TWyslane> doZdalnego;
    std::deque<TWyslane> doSieci;
    std::vector<TWyslane> odSieci;
    std::vector<TWyslane> odZdalnego;
};

TEST_F(ListSync, APlacedTrainAppearsInTheRemoteList)
{
    ASSERT_EQ(Utworz("Os 1", "SM42,3,1", "t1", 200.0f), 0);
    // Made before the tick, so that it catches the texts logged by both sides.
    TLogi logi;
    Takt();
    ASSERT_EQ(odSieci.size(), 1u);
    ASSERT_EQ(zdalny.FPocInfo.size(), 1u);
    const TSRKPocInfo& e = zdalny.FPocInfo[0];
    const TSRKPocInfo& s = siec.FPocInfo[0];
    EXPECT_EQ(e.nr, 0);
    EXPECT_EQ(e.nazwa, "Os 1");
    EXPECT_EQ(e.post, KPost);
    EXPECT_EQ(e.trakcja, s.trakcja);
    EXPECT_EQ(e.sekcjaCzolo, "it1");
    EXPECT_EQ(e.sekcjaCzolo, s.sekcjaCzolo);
    EXPECT_EQ(e.semPrzod, s.semPrzod);
    EXPECT_FLOAT_EQ(e.x, s.x);
    EXPECT_FLOAT_EQ(e.dlugosc, 0.0f);  // no details for a consist nobody watches
    // SynchrLista texts come from the sending side, Lista texts from the receiving side.
    EXPECT_EQ(logi.Teksty(), (std::vector<std::string>{"SynchrLista: nowy n=0 nazwa=Os 1",
                                                       "Lista: utworzono nowy, post=Jarzebin, n=0, nazwa=Os 1"}));
    // The buffer holds the entries as last sent. The next refresh sends only what differs from it,
    // hence the silence on the second tick.
    EXPECT_EQ(siec.FBufPocInfo.size(), 1u);

    Takt();
    EXPECT_EQ(odSieci.size(), 1u);  // nothing changed, nothing sent
}

TEST_F(ListSync, AMessageCutShortAppliesNothing)
{
    ASSERT_EQ(Utworz("Os 1", "SM42,3,1", "t1", 200.0f), 0);
    Takt();
    ASSERT_EQ(zdalny.FPocInfo.size(), 1u);
    // The change of name, held back from the remote view.
    m.UstawNazwePoc(0, "Os 9");
    // A bare step instead of Takt, so that the message stays in the queue.
    siec.Krok(500, 500, 0.0);
    ASSERT_EQ(doZdalnego.size(), 1u);
    const TOUArrayOfByte zmiana = doZdalnego.front().dane;
    // The message is held in zmiana from here on, so the queue must not deliver it a second time.
    doZdalnego.clear();
    const TSRKPocInfo przed = zdalny.FPocInfo[0];
    // Tries each length from 0 to one byte short. A message has to be read to its end before
    // anything is applied, or a cut one would leave an entry half changed.
    for (std::size_t dl = 0; dl < zmiana.size(); ++dl) {
        // Lowered each time, so that a raised flag points to the prefix that caused it.
        zdalny.FZmianaListy = false;
        EXPECT_FALSE(zdalny.OdbierzKomunikat(TOUArrayOfByte(zmiana.begin(), zmiana.begin() + dl), KPost)) << dl;
        ASSERT_EQ(zdalny.FPocInfo.size(), 1u);
        EXPECT_EQ(zdalny.FPocInfo[0].nazwa, przed.nazwa) << dl;
        EXPECT_FLOAT_EQ(zdalny.FPocInfo[0].x, przed.x) << dl;
        EXPECT_FALSE(zdalny.FZmianaListy) << dl;
    }
    EXPECT_TRUE(zdalny.OdbierzKomunikat(zmiana, KPost));
    EXPECT_EQ(zdalny.FPocInfo[0].nazwa, "Os 9");

    // A watch request cut short watches nothing.
    for (const TOUArrayOfByte& krotki : {TOUArrayOfByte{6, 0, 0, 0, 0}, TOUArrayOfByte{6, 0, 0}})
        EXPECT_FALSE(siec.OdbierzKomunikat(krotki, ""));
    EXPECT_TRUE(siec.FKontrolowane.empty());
    // The whole request: kind 6, consist number 0 in four bytes, then 1 for watching.
    EXPECT_TRUE(siec.OdbierzKomunikat({6, 0, 0, 0, 0, 1}, ""));
    EXPECT_EQ(siec.FKontrolowane, TOUArrayOfInteger{0});
}

TEST_F(ListSync, ABlankNameNamesNoConsist)
{
    // A new consist 7 named "  " with its 14 base fields absent.
    TOUArrayOfByte nowy = {5, 7, 0, 0, 0, 0, 1, 2, 0, 0, 0, ' ', ' '};
    // The 14 zero bytes are the presence flags of seven texts, three reals, two texts and two
    // reals; an absent field is just its flag.
    nowy.resize(nowy.size() + 14, 0);
    // The message is well formed and so accepted, though no entry comes of it.
    EXPECT_TRUE(zdalny.OdbierzKomunikat(nowy, KPost));
    EXPECT_TRUE(zdalny.FPocInfo.empty());
    // The name starts at offset 11: kind 1, number 4, two flags and the length 4. "A " counts as a
    // name, and its trailing space is kept.
    nowy[11] = 'A';
    EXPECT_TRUE(zdalny.OdbierzKomunikat(nowy, KPost));
    ASSERT_EQ(zdalny.FPocInfo.size(), 1u);
    EXPECT_EQ(zdalny.FPocInfo[0].nazwa, "A ");
    // The same consist's update with a blank name keeps its name.
    for (const char* pusta : {"  ", "\t"}) {
        TOUArrayOfByte zmiana = {5, 7, 0, 0, 0, 0, 1};
        int32_t p = static_cast<int32_t>(zmiana.size());
        // p starts at 7, the end of the fixed part, so the name is appended there.
        BufWriteStr(zmiana, pusta, p);
        zmiana.resize(zmiana.size() + 14, 0);
        // A tab is as blank as spaces. The rest of the update is still accepted.
        EXPECT_TRUE(zdalny.OdbierzKomunikat(zmiana, KPost));
        ASSERT_EQ(zdalny.FPocInfo.size(), 1u);
        EXPECT_EQ(zdalny.FPocInfo[0].nazwa, "A ") << '"' << pusta << '"';
    }
}

TEST_F(ListSync, TheStepRefreshesAtItsTicksAndFollowsTheModel)
{
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    Utworz("Os 2", "SM42,3,1", "t2b", 100.0f);
    siec.Krok(20, 20, 0.0);  // the first step is a tick
    ASSERT_EQ(siec.FPocInfo.size(), 2u);
    EXPECT_EQ(odSieci.size(), 2u);
    m.UstawNazwePoc(1, "Os 9");
    // Two steps of 200 ms make 400, still short of a tick; the 100 ms step completes the 500.
    siec.Krok(20, 200, 0.0);
    siec.Krok(20, 200, 0.0);
    EXPECT_EQ(siec.FPocInfo[1].nazwa, "Os 2");  // 500 ms have not passed
    siec.Krok(20, 100, 0.0);
    EXPECT_EQ(siec.FPocInfo[1].nazwa, "Os 9");
    // Two messages for the two new consists and one for the rename; the unchanged consist adds
    // none.
    EXPECT_EQ(odSieci.size(), 3u);
    m.UsunPoc(0);
    siec.Krok(20, 500, 0.0);
    ASSERT_EQ(siec.FPocInfo.size(), 1u);
    // Removing number 0 moves the other consist down, so the list has to follow the model's
    // numbering.
    EXPECT_EQ(siec.FPocInfo[0].nazwa, "Os 9");
}

TEST_F(ListSync, ARenameSendsOneChangeMessageWithOnlyTheName)
{
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    Takt();
    // Drops the first full message, so that index 0 below is the rename.
    odSieci.clear();
    m.UstawNazwePoc(0, "Os 3");
    TLogi logi;
    Takt();
    ASSERT_EQ(odSieci.size(), 1u);
    // Kind 5, consist 0, the name flag set, length 4 and the name. A changed entry carries only
    // its changes, unlike a new one, which carries every base field.
    TOUArrayOfByte oczekiwane{5, 0, 0, 0, 0, 0, 1, 4, 0, 0, 0, 'O', 's', ' ', '3'};
    oczekiwane.resize(oczekiwane.size() + 14, 0);  // no base field present, no details
    EXPECT_EQ(odSieci[0].dane, oczekiwane);
    ASSERT_EQ(zdalny.FPocInfo.size(), 1u);
    EXPECT_EQ(zdalny.FPocInfo[0].nazwa, "Os 3");
    EXPECT_EQ(logi.Teksty(), (std::vector<std::string>{"SynchrLista: zmiana nazwy na Os 3 (n=0)",
                                                       "Lista: zmiana nazwy Os 1->Os 3 (n=0 post=Jarzebin)"}));
}

TEST_F(ListSync, ARemovalDeletesTheRemoteEntryAndClosesItsWindow)
{
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    Utworz("Os 2", "SM42,3,1", "t2b", 100.0f);
    Takt();
    // Opening the control window also asks the networked side to watch the consist; Przekaz
    // carries the request over.
    zdalny.PokazKontrole(KPost, 0, -1, -1, -1);
    Przekaz();
    Takt();  // the watched consist is sent again, with details
    TLogi logi;
    m.UsunPoc(0);  // Os 2 moves into number 0
    // No step is needed: the model reports a removal to the view at once, and delivering the
    // messages is enough.
    Przekaz();
    ASSERT_EQ(zdalny.FPocInfo.size(), 1u);
    EXPECT_EQ(zdalny.FPocInfo[0].nazwa, "Os 2");
    EXPECT_EQ(zdalny.FPocInfo[0].nr, 0);
    ASSERT_EQ(zdalny.FFormySkladu.size(), 1u);
    // The window is only marked for closing and is still in the list.
    EXPECT_TRUE(zdalny.FFormySkladu[0]->ZnacznikZamkniecia);
    const std::vector<std::string> l = logi.Teksty();
    // Looked up by text, since other lines are logged as well.
    EXPECT_NE(std::find(l.begin(), l.end(), "Lista: usuwanie 0 (post=Jarzebin, nazwa=Os 1)"), l.end());
    EXPECT_NE(std::find(l.begin(), l.end(), "Lista: zmiana nr 1->0 (nazwa=Os 2, post=Jarzebin)"), l.end());
    // The watch is held by number, and Os 2 now has number 0. Had the watch stayed, it would have
    // passed to the wrong consist.
    EXPECT_TRUE(siec.FKontrolowane.empty());  // the removed consist is watched no more
}

TEST_F(ListSync, AWatchedConsistGetsItsDetails)
{
    Utworz("Os 1", "SM42,3,1,wagony,6,0", "t1", 200.0f);
    Takt();
    TLogi logi;
    zdalny.PokazKontrole(KPost, 0, -1, -1, -1);
    EXPECT_EQ(zdalny.FTaktMs, 0);
    Przekaz();
    EXPECT_EQ(siec.FKontrolowane, TOUArrayOfInteger{0});
    // Emptying the buffer makes the consist count as new, so that it is sent whole although
    // nothing about it changed.
    EXPECT_TRUE(siec.FBufPocInfo.empty());  // sent again in full at the next refresh
    Takt();
    const TFormPSTSklad& f = *zdalny.FFormySkladu[0];
    EXPECT_EQ(f.Tytul, "Kontrola składu Jarzebin / Os 1");
    EXPECT_EQ(f.lblNazwa, "Os 1");
    EXPECT_EQ(f.Nazwa, "Os 1");
    // The locomotive's 15 m and the wagons' 30 m.
    EXPECT_EQ(f.lblDlugosc, "45");
    EXPECT_EQ(f.lblOdcC, "it1");
    // The header and one row for each of the two groups.
    ASSERT_EQ(f.sgGrupy.size(), 3u);
    EXPECT_EQ(f.sgGrupy[1][1], "trakc. nieel.");
    EXPECT_EQ(f.sgGrupy[2][1], "wagony");
    EXPECT_EQ(f.sgGrupy[2][2], "30 m");
    // The list keeps the groups as one text, the same one the window keeps after filling its grid.
    EXPECT_EQ(zdalny.FPocInfo[0].grupy, f.OpisGrup);
    EXPECT_EQ(logi.Teksty()[0], "Lista: kontrola 0 (post=Jarzebin)");

    // The window closed: the next details give the watch up.
    zdalny.FFormySkladu[0]->Zamknij();
    // Closing the window doesn't end the watch at once. The rename gives the networked side
    // something to send, and on getting details without an open window the remote side cancels.
    m.UstawNazwePoc(0, "Os 5");
    TLogi logi2;
    Takt();
    EXPECT_TRUE(siec.FKontrolowane.empty());
    const std::vector<std::string> l = logi2.Teksty();
    EXPECT_NE(std::find(l.begin(), l.end(), "Lista: odw. kontroli 0 (nazwa=Os 5)"), l.end());
}

TEST_F(ListSync, AnOpenWindowAsksForDetailsWhenItsConsistComesWithoutThem)
{
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    Takt();
    zdalny.PokazKontrole(KPost, 0, -1, -1, -1);
    Przekaz();
    Takt();
    ASSERT_EQ(zdalny.FFormySkladu[0]->Nazwa, "Os 1");
    // The networked post forgot the watch (its list was rebuilt); a new
    // entry without details reminds the remote view.
    siec.FKontrolowane.clear();
    // Both have to go: without the watch no details are sent, and without the buffer the consist
    // is sent anew instead of being skipped as unchanged.
    siec.FBufPocInfo.clear();
    odZdalnego.clear();
    TLogi logi;
    Takt();
    ASSERT_FALSE(odZdalnego.empty());
    // The reminder is an ordinary watch request for consist 0, sent because a window is still open
    // for it.
    EXPECT_EQ(odZdalnego[0].dane, (TOUArrayOfByte{6, 0, 0, 0, 0, 1}));
    EXPECT_EQ(odZdalnego[0].post, KPost);
    EXPECT_EQ(siec.FKontrolowane, TOUArrayOfInteger{0});
    const std::vector<std::string> l = logi.Teksty();
    EXPECT_NE(std::find(l.begin(), l.end(), "Lista: kontrola 0 (nazwa=Os 1)"), l.end());
}

TEST_F(ListSync, APlacingRequestIsCarriedOutAndAnswered)
{
    TFormPSTUstaw& d = zdalny.FormaUstaw();
    d.UstawNumer("500");
    d.UstawZestawienie("SM42");
    d.edtUstawSygn = "A";
    d.btnUstawClick();
    ASSERT_EQ(odZdalnego.size(), 1u);
    // The first byte of a message is its kind; 1 asks for a placing.
    EXPECT_EQ(odZdalnego[0].dane[0], 1);
    Przekaz();
    ASSERT_EQ(m.LiczbaPoc(), 1);
    EXPECT_EQ(m.NazwaPoc(0), "500");
    EXPECT_EQ(d.edtNumer, "501");  // the answer's next number
    // Brings the new consist into the remote list, which the check for a taken name below relies
    // on.
    Takt();
    ASSERT_NE(Zdalny("500"), nullptr);

    // A name the remote list knows is refused before anything is sent.
    d.UstawNumer("500");
    d.btnUstawClick();
    // Still the one earlier request: the refusal was made locally.
    EXPECT_EQ(odZdalnego.size(), 1u);
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Błąd|Nazwa 500 jest zajęta.|16"});

    // A refusal on the networked post comes back as an error box; an answer
    // to the console's placing leaves a number the console kept.
    d.UstawNumer("600");
    // The remote view has no model to look the signal up in, so the request is sent and the
    // refusal has to come back.
    d.edtUstawSygn = "X9";
    d.btnUstawClick();
    Przekaz();
    // Reading the boxes also empties them, so the earlier one is not repeated here.
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Błąd|Niepoprawna nazwa sygnalizatora.|16"});
    d.ZapamietanyNumer = d.edtNumer;
    d.UstawZKonsoli("", "700", "SM42", "C1", 10.0f, 0.0f, false);
    Przekaz();
    // The consists 500 and 700; the refused 600 was not placed.
    EXPECT_EQ(m.LiczbaPoc(), 2);
    EXPECT_EQ(d.edtNumer, "600");
}

TEST_F(ListSync, ARefusedCommandComesBackAsAnErrorBox)
{
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    Takt();
    zdalny.PokazKontrole(KPost, 0, -1, -1, -1);
    TFormPSTSklad& f = *zdalny.FFormySkladu[0];
    // No tick since the window opened, so its name is unset and the model's check of number
    // against name refuses the command.
    f.sPrzyciskClick(8);  // the window does not know the name yet
    Przekaz();
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Błąd|PSTPPolecenie: Niezgodna nazwa składu.|16"});
    EXPECT_FALSE(m.FSklady[0].STOP);

    Takt();  // the details name the consist
    // The count is taken just before the command, so it leaves out the messages of the tick.
    const std::size_t przed = odSieci.size();
    f.sPrzyciskClick(8);
    Przekaz();
    EXPECT_TRUE(m.FSklady[0].STOP);
    EXPECT_EQ(odSieci.size(), przed);  // success is not answered

    f.OnPokazRozkaz = [](TFormPSTRozkaz& r) {
        // Setting postoj in the form ends up as one entry in the consist's own postoj list, which
        // shows that the order reached the model.
        r.Dane.postoj = true;
        r.Potwierdz();
    };
    f.sPrzyciskClick(22);
    Przekaz();
    EXPECT_EQ(m.FSklady[0].postoj.size(), 1u);

    // A rename to a name the remote list knows is refused at once.
    f.OnZapytaj = [](const std::string&, const std::string&, const std::string&) { return std::string("os 1"); };
    const std::size_t wyslane = odZdalnego.size();
    f.btnZmianaNazwyClick();
    EXPECT_EQ(odZdalnego.size(), wyslane);
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Błąd|Nazwa os 1 jest zajęta.|16"});
}

TEST_F(ListSync, NewMessageOfAnUnwatchedConsistByteByByte)
{
    TSRKPocInfo c;
    c.nr = 2;
    c.nazwa = "A";
    c.trakcja = "S";
    c.x = 1.0f;
    c.ruch = "jazda";  // a detail: not sent
    // The list is filled by hand and SynchrLista called directly, so the bytes depend on these
    // values alone and not on the model.
    siec.FPocInfo = {c};
    siec.SynchrLista();
    ASSERT_EQ(odSieci.size(), 1u);
    TOUArrayOfByte o;
    int32_t p = 0;
    BufWriteByte(o, 5, p);
    BufWriteInt(o, 2, p);
    BufWriteBool(o, false, p);
    BufWriteBool(o, true, p);
    BufWriteStr(o, "A", p);
    // A new entry sends each base field with its flag set, even when empty or zero, since the
    // receiver has nothing to keep. Seven texts, three reals, two texts and two reals make 14
    // fields.
    for (const char* t : {"S", "", "", "", "", "", ""}) {
        BufWriteBool(o, true, p);
        BufWriteStr(o, t, p);
    }
    for (const float v : {1.0f, 0.0f, 0.0f}) {
        BufWriteBool(o, true, p);
        BufWriteSingle(o, v, p);
    }
    for (int k = 0; k < 2; ++k) {
        BufWriteBool(o, true, p);
        BufWriteStr(o, "", p);
    }
    for (int k = 0; k < 2; ++k) {
        BufWriteBool(o, true, p);
        BufWriteSingle(o, 0.0f, p);
    }
    EXPECT_EQ(odSieci[0].dane, o);
    // What was sent is remembered for the next comparison.
    EXPECT_EQ(siec.FBufPocInfo.size(), 1u);
    EXPECT_EQ(siec.FPocInfo[0].znacznik, 0);
}

TEST_F(ListSync, EveryPrefixOfAnUpdateReadsSafely)
{
    Utworz("Os 1", "SM42,3,1,wagony,6,0", "t1", 200.0f);
    // Watching the consist before the first tick puts the details into the message, so the
    // prefixes cut through those fields too.
    siec.FKontrolowane = {0};
    Takt();
    ASSERT_FALSE(odSieci.empty());
    const TOUArrayOfByte pelny = odSieci.back().dane;
    // Runs up to and including the full length, so the complete message is tried as well.
    for (std::size_t dl = 0; dl <= pelny.size(); ++dl) {
        SCOPED_TRACE(dl);
        // A new view for each prefix, so that no entry from a shorter one remains.
        TPSTeren v;
        v.Konfiguruj(true, false, "", 1, nullptr);
        v.OdbierzKomunikat(TOUArrayOfByte(pelny.begin(), pelny.begin() + static_cast<std::ptrdiff_t>(dl)), KPost);
        // At most one consist can come out of a single message, wherever it is cut.
        EXPECT_LE(v.FPocInfo.size(), 1u);
        if (dl >= 12) {  // up to the name's length: an entry under that name (or an empty name: none)
            for (const TSRKPocInfo& e : v.FPocInfo) EXPECT_EQ(e.post, KPost);
        }
    }
}

TEST_F(ListSync, RolesDecideWhichMessagesCount)
{
    Utworz("Os 1", "SM42,3,1", "t1", 200.0f);
    TPSTeren zaden;
    // Neither remote nor networked and without a model: such a view must ignore the request and
    // send no answer.
    zaden.PodlaczSRK(nullptr);
    std::vector<TWyslane> w;
    view_test::Nagrywaj(zaden, w);
    TOUArrayOfByte ustaw{1};
    // The kind is already in place, so the record is written from offset 1.
    int32_t p = 1;
    TPSTUParamUstaw r;
    r.nazwa = "X1";
    r.zest = "SM42,3,1";
    r.sygn = "A";
    ZapiszParam(ustaw, r, p);
    zaden.OdbierzKomunikat(ustaw, "");
    EXPECT_TRUE(w.empty());

    // The remote view ignores requests; the networked post answers and
    // updates.
    zdalny.OdbierzKomunikat(ustaw, "");
    zdalny.OdbierzKomunikat({6, 0, 0, 0, 0, 1}, "");
    EXPECT_TRUE(odZdalnego.empty());
    // Kinds 5 and 4 are for remote views and 9 is none the tests use. These and the empty message
    // must change nothing and send nothing.
    siec.OdbierzKomunikat({5, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 'Z'}, "");
    siec.OdbierzKomunikat({4, 1, 0, 0, 0, 'x'}, "");
    siec.OdbierzKomunikat({9, 1, 2, 3}, "");
    siec.OdbierzKomunikat({}, "");
    EXPECT_TRUE(siec.FPocInfo.empty());
    EXPECT_TRUE(odSieci.empty());
    EXPECT_TRUE(pudelka.Wszystkie().empty());
    // Just the train placed at the start: no request for X1 was carried out.
    EXPECT_EQ(m.LiczbaPoc(), 1);

    // A watch counts only for a consist that exists.
    siec.OdbierzKomunikat({6, 5, 0, 0, 0, 1}, "");
    // Four 0xFF bytes read as -1. Neither 5 nor -1 is a number of this model, whose only consist
    // is 0.
    siec.OdbierzKomunikat({6, 0xFF, 0xFF, 0xFF, 0xFF, 1}, "");
    EXPECT_TRUE(siec.FKontrolowane.empty());
    siec.OdbierzKomunikat({6, 0, 0, 0, 0, 1}, "");
    // Asking twice keeps one entry, so a single cancel ends the watch; a second cancel has no
    // effect.
    siec.OdbierzKomunikat({6, 0, 0, 0, 0, 1}, "");
    EXPECT_EQ(siec.FKontrolowane, TOUArrayOfInteger{0});
    siec.OdbierzKomunikat({6, 0, 0, 0, 0, 0}, "");
    siec.OdbierzKomunikat({6, 0, 0, 0, 0, 0}, "");
    EXPECT_TRUE(siec.FKontrolowane.empty());

    // Information and error texts are queued as boxes.
    zdalny.OdbierzKomunikat({3, 2, 0, 0, 0, 'o', 'k'}, "");
    EXPECT_EQ(pudelka.Wszystkie(), std::vector<std::string>{"Informacja|ok|64"});

    // A record that breaks its bounds is refused with an answer.
    TOUArrayOfByte zly{7};
    p = 1;
    TPSTPParamPol pol;
    // Longer than the reader accepts for a name. The kind byte 7 marks a command.
    pol.nazwa = std::string(100, 'x');
    ZapiszParamPol(zly, pol, p);
    siec.OdbierzKomunikat(zly, "");
    // The first message siec sends in this test, so the calls before it went unanswered.
    ASSERT_EQ(odSieci.size(), 1u);
    p = 0;
    EXPECT_EQ(BufReadByte(odSieci[0].dane, p), 4);
    // p has moved past the kind byte, so the text is read from offset 1.
    EXPECT_EQ(BufReadStr(odSieci[0].dane, p), "PSTPPolecenie: Niepoprawne parametry polecenia.");
}

TEST_F(ListSync, RenumberingOntoAnExistingEntryOverwritesItAndClosesDuplicateWindows)
{
    TSRKPocInfo c;
    c.nr = 3;
    c.nazwa = "C";
    c.post = KPost;
    // Copied from c, so that both share the post; only number and name differ.
    TSRKPocInfo g = c;
    g.nr = 7;
    g.nazwa = "G";
    zdalny.FPocInfo = {c, g};
    zdalny.PokazKontrole(KPost, 3, -1, -1, -1);
    zdalny.PokazKontrole(KPost, 7, -1, -1, -1);
    zdalny.PokazKontrole("Inny", 3, -1, -1, -1);
    // The sending side has to believe that it already sent number 7, as it would after a normal
    // refresh.
    siec.FBufPocInfo = {g};
    siec.sSRKZmianaNrSk(7, 3);
    ASSERT_EQ(odSieci.size(), 1u);
    TLogi logi;
    zdalny.OdbierzKomunikat(odSieci[0].dane, KPost);
    EXPECT_EQ(logi.Teksty(), (std::vector<std::string>{"Lista: nadpisanie 3 (post=Jarzebin, nazwa=C)",
                                                       "Lista: zmiana nr 7->3 (nazwa=G, post=Jarzebin)"}));
    // Moving 7 to 3 lands on C. G replaces it, because one post can't have two entries with the
    // same number.
    ASSERT_EQ(zdalny.FPocInfo.size(), 1u);
    EXPECT_EQ(zdalny.FPocInfo[0].nazwa, "G");
    EXPECT_EQ(zdalny.FPocInfo[0].nr, 3);
    // Both windows now stand for number 3 of this post. The one that was there stays open, and the
    // one renumbered from 7 is closed as its duplicate.
    EXPECT_FALSE(zdalny.FFormySkladu[0]->ZnacznikZamkniecia);
    EXPECT_EQ(zdalny.FFormySkladu[1]->Id, 3);
    EXPECT_TRUE(zdalny.FFormySkladu[1]->ZnacznikZamkniecia);
    EXPECT_FALSE(zdalny.FFormySkladu[2]->ZnacznikZamkniecia);  // another post
}

TEST_F(ListSync, TheRemoteListHasABound)
{
    TSRKPocInfo e;
    e.post = KPost;
    // Filled to the bound with entries of one post, each then given its own number and name.
    zdalny.FPocInfo.assign(KPSTMaxSkladowZdalnych, e);
    for (std::size_t i = 0; i < zdalny.FPocInfo.size(); ++i) {
        zdalny.FPocInfo[i].nr = static_cast<int32_t>(i);
        zdalny.FPocInfo[i].nazwa = "N" + std::to_string(i);
    }
    TLogi logi;
    // A new consist "Z" with its 14 base fields absent.
    TOUArrayOfByte nowy = {5, 0x70, 0x17, 0, 0, 0, 1, 1, 0, 0, 0, 'Z'};
    nowy.resize(nowy.size() + 14, 0);
    // The message is sound and so accepted; only the new entry is dropped, with one line in the
    // log.
    EXPECT_TRUE(zdalny.OdbierzKomunikat(nowy, KPost));
    EXPECT_EQ(zdalny.FPocInfo.size(), KPSTMaxSkladowZdalnych);
    ASSERT_EQ(logi.Teksty().size(), 1u);
    // rfind from position 0 tests only for the beginning, so the rest of the text may vary.
    EXPECT_EQ(logi.Teksty()[0].rfind("Lista: pełna", 0), 0u);
}

TEST_F(ListSync, GroupsTextAndControlWindowTexts)
{
    Utworz("Os 1", "SM42,3,1,wagony,6,0", "t1", 200.0f);
    TSRKPocGrupa g0;
    TSRKPocGrupa g1;
    m.GrupaPoc(0, 0, true, g0);
    m.GrupaPoc(0, 1, true, g1);
    // Each group gives three parts, its description, kind and length, joined by commas in the
    // order of the window's grid columns.
    EXPECT_EQ(siec.FOpisSkladu(0), g0.opis + ",trakc. nieel.,15 m," + g1.opis + ",wagony,30 m");
    // There is no consist 5, and the answer is an empty text.
    EXPECT_EQ(siec.FOpisSkladu(5), "");

    // The third argument names a view window; with one given, the button for showing is visible.
    siec.PokazKontrole("", 0, 2, -1, -1);
    const TFormPSTSklad& f = *siec.FFormySkladu[0];
    EXPECT_TRUE(f.btnPokazWidoczny);
    EXPECT_EQ(f.SRK(), &m);
    TSRKPocInfo i;
    i.nazwa = "Os 1";
    // Stands for an unknown position and is shown as "-", while 12.3456 below appears as "12.346".
    i.km = -100.0f;
    // So 2.5 is shown as "2", while the mass of 3.5 becomes "4".
    i.dlugosc = 2.5f;  // halves round to even
    i.masa = 3.5f;
    i.przysp = -0.25f;
    i.v = 12.0f;
    i.powod = "D1";
    i.ograniczenie = "S1";
    i.odlPowodu = 120.4f;
    siec.FWypelnijOknoSkladu(i, 0);
    // An index past the last window must be ignored.
    siec.FWypelnijOknoSkladu(i, 1);  // no such window
    EXPECT_EQ(f.Tytul, "Kontrola składu Os 1");
    EXPECT_EQ(f.lblKm, "-");
    EXPECT_EQ(f.lblDlugosc, "2");
    EXPECT_EQ(f.lblMasa, "4");
    EXPECT_EQ(f.lblA, "-0.250");
    EXPECT_EQ(f.lblRoz, "-");
    // Reason, restriction and distance in one text, with 120.4 shown as 120.
    EXPECT_EQ(f.lblNSygn, "D1: S1, 120 m");
    // Follows from the speed of 12.
    EXPECT_TRUE(f.Ruch);
    i.km = 12.3456f;
    i.powod.clear();
    siec.FWypelnijOknoSkladu(i, 0);
    EXPECT_EQ(f.lblKm, "12.346");
    // The restriction "S1" is still set, but without a reason the whole text is "-".
    EXPECT_EQ(f.lblNSygn, "-");
}

}  // namespace

}  // namespace list_sync_test
