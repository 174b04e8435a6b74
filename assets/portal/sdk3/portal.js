// The bundled Kelvano portal page. It speaks the launcher's bridge: window.Kelvano.* calls come
// in from the game, {"key", "value"} messages go out through the host's message handler (the
// web view's "kelvano" handler, or a host stub when the page runs on its own).
(function () {
  "use strict";

  const TEXTS = {
    ko: {
      title: "아이스크림 가게", loginTitle: "내 이름을 알려 줘!", nickname: "별명",
      code: "숫자 4개", start: "시작!", loginError: "별명과 숫자 4개를 넣어 줘.",
      bannerTitle: "어서 오세요!", bannerText: "오늘도 맛있는 아이스크림을 만들어요.",
      noticeTitle: "알림", noticeText: "새 가게가 곧 열려요!", help: "고객 센터 (어른용)",
      site: "홈페이지 (어른용)", close: "닫기", gateTitle: "어른만 풀 수 있어요", cancel: "취소",
      sheet: "다음 중 {a} 곱하기 {b}는?", signIn: "이 기기에서는 구글 로그인을 쓸 수 없어요."
    },
    en: {
      title: "Ice-Cream Shop", loginTitle: "Tell us your name!", nickname: "Nickname",
      code: "4 numbers", start: "Start!", loginError: "Please enter a nickname and 4 numbers.",
      bannerTitle: "Welcome!", bannerText: "Let's make yummy ice cream today.",
      noticeTitle: "Notice", noticeText: "A new shop opens soon!", help: "Support (grown-ups)",
      site: "Website (grown-ups)", close: "Close", gateTitle: "For grown-ups", cancel: "Cancel",
      sheet: "What is {a} times {b}?", signIn: "Google sign-in is not available here."
    }
  };

  const query = new URLSearchParams(window.location.search);
  const host = (window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.kelvano) ||
               (window.parent !== window && window.parent.kelvanoHost) || null;
  const settings = Object.assign({}, window.PORTAL_SETTINGS, host && host.portalSettings);
  let language = query.get("language") || "23";
  let gateAction = null;

  function send(key, value) {
    const text = JSON.stringify({ key: key, value: value === undefined ? "" : String(value) });
    if (host) host.postMessage(text);
  }
  function setState(name) { send("state", name); }
  function $(id) { return document.getElementById(id); }
  function show(id) {
    for (const screen of document.querySelectorAll(".screen")) screen.hidden = screen.id !== id;
  }
  function texts() { return language === "23" ? TEXTS.ko : TEXTS.en; }
  function applyTexts() {
    document.documentElement.lang = language === "23" ? "ko" : "en";
    for (const el of document.querySelectorAll("[data-text]")) el.textContent = texts()[el.dataset.text];
  }
  function hasAccount() {
    const tok = query.get("tok");
    return tok !== null && tok !== "" && tok !== "-";
  }
  function randomHex(bytes) {
    const values = new Uint8Array(bytes);
    window.crypto.getRandomValues(values);
    return Array.from(values, (b) => b.toString(16).padStart(2, "0")).join("");
  }

  // splash -> pass_login -> banner -> hide, or splash -> need_login -> (login) -> banner -> hide
  function start() {
    applyTexts();
    show("splash");
    setState("init");
    window.setTimeout(afterSplash, settings.splashSeconds * 1000);
  }
  function afterSplash() {
    send("state", "splash_done");
    if (settings.requireAccount && !hasAccount()) {
      setState("need_login");  // the game shows the login when its account check asks
    } else {
      setState("pass_login");
      showBanner();
    }
  }
  function showBanner() {
    setState("banner");
    window.setTimeout(() => setState("hide"), settings.bannerSeconds * 1000);
  }
  function submitLogin(event) {
    event.preventDefault();
    const nick = $("nick").value.trim();
    const code = $("code").value.trim();
    if (nick.length === 0 || nick.length > 12 || !/^[0-9]{4}$/.test(code)) {
      $("login-error").hidden = false;
      return;
    }
    $("login-error").hidden = true;
    // A local account: the code only proves a person typed it; it is not kept or sent.
    send("tok", randomHex(16));
    send("ano", String(10000000 + Math.floor(Math.random() * 90000000)));
    send("nic", nick);
    show("banner");
    showBanner();
  }

  // A grown-up check before anything that leaves the game: the product of two digits out of
  // five answers. A wrong answer locks the gate for 30 s behind a calm waiting picture, closed
  // or not, then a new question comes. The game's own gate keeps the same rule.
  const GATE_ANSWERS = 5;
  const GATE_LOCK_SECONDS = 30;
  let gateLockedUntil = 0;
  let gateTimer = null;

  function askGrownUp(action) {
    gateAction = action;
    $("gate").hidden = false;
    if (Date.now() < gateLockedUntil) showGateWait();
    else showGateQuestion();
  }
  function shuffle(values) {
    for (let i = values.length - 1; i > 0; --i) {
      const j = Math.floor(Math.random() * (i + 1));
      [values[i], values[j]] = [values[j], values[i]];
    }
    return values;
  }
  function showGateQuestion() {
    const a = 3 + Math.floor(Math.random() * 7), b = 3 + Math.floor(Math.random() * 7);
    const product = a * b;
    $("gate-question").textContent = texts().sheet.replace("{a}", a).replace("{b}", b);
    // Wrong answers near the right one, each different, none below 1.
    const near = [];
    for (const step of [1, 2, 3, a, 2 * a, b]) near.push(product + step, product - step);
    const wrong = shuffle(Array.from(new Set(near)).filter((n) => n > 0 && n !== product));
    const answers = shuffle([product].concat(wrong.slice(0, GATE_ANSWERS - 1)));
    const row = $("gate-answers");
    row.textContent = "";
    for (const answer of answers) {
      const button = document.createElement("button");
      button.textContent = answer;
      button.addEventListener("click", () => answerGate(answer === product));
      row.appendChild(button);
    }
    $("gate-wait").hidden = true;
    $("gate-ask").hidden = false;
  }
  function answerGate(right) {
    if (right) {
      closeGate(true);
      return;
    }
    gateLockedUntil = Date.now() + GATE_LOCK_SECONDS * 1000;
    showGateWait();
  }
  function showGateWait() {
    const left = Math.max(0, gateLockedUntil - Date.now());
    $("gate-ask").hidden = true;
    $("gate-wait").hidden = false;
    const ring = $("gate-wait-ring");
    ring.style.animation = "none";
    void ring.getBoundingClientRect();  // restarts the fill from where the wait stands
    ring.style.animation = "";
    ring.style.animationDuration = GATE_LOCK_SECONDS + "s";
    ring.style.animationDelay = -(GATE_LOCK_SECONDS * 1000 - left) / 1000 + "s";
    window.clearTimeout(gateTimer);
    gateTimer = window.setTimeout(() => { if (!$("gate").hidden) showGateQuestion(); }, left);
  }
  function closeGate(passed) {
    window.clearTimeout(gateTimer);
    $("gate").hidden = true;
    const action = gateAction;
    gateAction = null;
    if (passed && action) action();
  }
  function closeNotice() {
    show(null);
    send("hide");
  }

  window.Kelvano = {
    onKelvanoShortcut(type) {
      if (type === 1) show("notice");
      else if (type === 0) showBanner();
    },
    setLanguageCode(code) {
      language = String(code);
      applyTexts();
    },
    onOAuthJavaResponse(json) {
      let response = {};
      try { response = JSON.parse(json); } catch (e) { response = {}; }
      if (response.rs === 1) $("login-error").textContent = texts().signIn;
    },
    onBackKeyPressed() {
      if (!$("gate").hidden) closeGate(false);
      else if (!$("notice").hidden) closeNotice();
    },
    onTryLogin() {
      show("login");
      $("nick").focus();
    },
    RequestJWT() {
      send("jwt", hasAccount() ? "local." + randomHex(16) : "error");
    },
    onScreenshotCaptured(picture, thumbnail) {
      window.Kelvano.lastScreenshot = { picture: picture, thumbnail: thumbnail };
    }
  };

  $("login-form").addEventListener("submit", submitLogin);
  $("notice-close").addEventListener("click", closeNotice);
  $("notice-help").addEventListener("click", () => askGrownUp(() => send("cs")));
  $("notice-site").addEventListener("click", () => askGrownUp(() => send("url", settings.siteAddress)));
  $("gate-cancel").addEventListener("click", () => closeGate(false));
  start();
})();
