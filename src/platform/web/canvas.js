// The canvas the game's page is drawn on.

murk.canvas = {
  context: null,
  image: null,
  // Whether the game's window is open: its keys are taken only then.
  opened: false,

  open() {
    murk.canvas.opened = true;
    const canvas = Module['canvas'];
    murk.canvas.context = canvas.getContext('2d', { alpha: false });
    murk.canvas.image = murk.canvas.context.createImageData(canvas.width, canvas.height);
    document.addEventListener('keydown', murk.input.keyDown);
    murk.page('opened');
  },

  draw(pixels) {
    const image = murk.canvas.image;
    image.data.set(HEAPU8.subarray(pixels, pixels + image.data.length));
    murk.canvas.context.putImageData(image, 0, 0);
    murk.stats.presents++;
    murk.stats.lastPresent = performance.now();
    // The title is shown: now the rest of the files may take the network.
    if (murk.stats.presents === 1) {
      murk.stats.firstPresent = murk.stats.lastPresent;
      murk.files.placeRest();
    }
    requestAnimationFrame(() => (murk.stats.lastFrame = performance.now()));
  },

  close() {
    murk.canvas.opened = false;
    document.removeEventListener('keydown', murk.input.keyDown);
  },
};
