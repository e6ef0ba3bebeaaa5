// The page around the game: progress while the files download, whole-factor scaling of the
// canvas, full screen, and what the page shows once the game has ended.
'use strict';
(function () {
  const stage = document.getElementById('stage');
  const canvas = document.getElementById('screen');
  const show = (id, shown) => (document.getElementById(id).hidden = !shown);

  // The largest whole number of device pixels per game pixel that fits, at least one.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const scale = Math.max(
      1,
      Math.floor(Math.min((stage.clientWidth * ratio) / 640, (stage.clientHeight * ratio) / 480)),
    );
    canvas.style.width = (640 * scale) / ratio + 'px';
    canvas.style.height = (480 * scale) / ratio + 'px';
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch(() => {});
    }
  }

  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  document.getElementById('fullscreen').addEventListener('click', (event) => {
    event.currentTarget.blur();
    toggleFullscreen();
  });

  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    murkPage: {
      progress(loaded, total) {
        const bar = document.getElementById('progress');
        if (total > 0) bar.value = Math.min(1, loaded / total);
      },
      opened() {
        show('loading', false);
        show('screen', true);
        fit();
      },
      toggleFullscreen,
      failed(message) {
        show('loading', false);
        const failed = document.getElementById('failed');
        failed.textContent = 'Murkhollow could not start: ' + message;
        show('failed', true);
      },
    },
    onExit() {
      show('screen', false);
      show('ended', true);
      document.title = 'Murkhollow';
    },
  };
})();
